// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GStreamerSoundPlayer.h"

#include "TestFiles.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cmath>

// The real player on GStreamer's fakesink, which consumes the sound in real time without a
// sound device. Lower bounds on the time taken show that a sound was played to its end.
class TestGStreamerSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsToTheEndWhileEventsRun();
    void unplayableFilePlaysTheDefault_data();
    void unplayableFilePlaysTheDefault();
    void nothingPlayableReturns();
    void stopEndsTheSound();

private:
    QString writeWav(const QString &name, int milliseconds);

    QTemporaryDir m_dir;
};

namespace {

constexpr int Rate = 8000;

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QString TestGStreamerSoundPlayer::writeWav(const QString &name, int milliseconds)
{
    // 8 kHz mono 16-bit PCM: a quiet 440 Hz tone.
    const int samples = Rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        appendLe16(data, quint16(qint16(1000 * std::sin(2 * M_PI * 440 * i / Rate))));

    QByteArray wav("RIFF");
    appendLe32(wav, 36 + data.size());
    wav += "WAVEfmt ";
    appendLe32(wav, 16);
    appendLe16(wav, 1); // PCM
    appendLe16(wav, 1); // mono
    appendLe32(wav, Rate);
    appendLe32(wav, Rate * 2);
    appendLe16(wav, 2);
    appendLe16(wav, 16);
    wav += "data";
    appendLe32(wav, data.size());
    wav += data;

    const QString path = m_dir.filePath(name);
    writeWholeFile(path, wav);
    return path;
}

void TestGStreamerSoundPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestGStreamerSoundPlayer::playsToTheEndWhileEventsRun()
{
    const QString sound = writeWav(QStringLiteral("short.wav"), 300);
    GStreamerSoundPlayer player(QString(), QStringLiteral("fakesink"));

    int timerRuns = 0;
    QTimer other;
    connect(&other, &QTimer::timeout, this, [&] { ++timerRuns; });
    other.start(10);

    QElapsedTimer elapsed;
    elapsed.start();
    player.playToEnd(sound);
    QVERIFY2(elapsed.elapsed() >= 250, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(timerRuns > 0);

    // And again: the player is ready for the next alarm.
    elapsed.restart();
    player.playToEnd(sound);
    QVERIFY(elapsed.elapsed() >= 250);
}

void TestGStreamerSoundPlayer::unplayableFilePlaysTheDefault_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // written to file when not empty

    QTest::newRow("missing") << "missing.wav" << QByteArray();
    QTest::newRow("not a sound") << "notes.wav" << QByteArray("just some text\n");
    QTest::newRow("empty name") << "" << QByteArray();
}

void TestGStreamerSoundPlayer::unplayableFilePlaysTheDefault()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);

    const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
    if (!content.isEmpty())
        writeWholeFile(path, content);
    GStreamerSoundPlayer player(writeWav(QStringLiteral("default.wav"), 400),
                                QStringLiteral("fakesink"));
    QElapsedTimer elapsed;
    elapsed.start();
    player.playToEnd(path);
    QVERIFY2(elapsed.elapsed() >= 350, qPrintable(QString::number(elapsed.elapsed())));
}

void TestGStreamerSoundPlayer::nothingPlayableReturns()
{
    GStreamerSoundPlayer player(m_dir.filePath(QStringLiteral("no-default.wav")),
                                QStringLiteral("fakesink"));
    player.playToEnd(m_dir.filePath(QStringLiteral("missing.wav")));
    player.stop(); // nothing playing: no effect
    GStreamerSoundPlayer noSink(writeWav(QStringLiteral("d.wav"), 100),
                                QStringLiteral("no-such-sink-element"));
    noSink.playToEnd(m_dir.filePath(QStringLiteral("d.wav")));
}

void TestGStreamerSoundPlayer::stopEndsTheSound()
{
    const QString longSound = writeWav(QStringLiteral("long.wav"), 20000);
    GStreamerSoundPlayer player(writeWav(QStringLiteral("default2.wav"), 20000),
                                QStringLiteral("fakesink"));
    QTimer::singleShot(100, this, [&] { player.stop(); });
    QElapsedTimer elapsed;
    elapsed.start();
    player.playToEnd(longSound);
    // Stopped, and the default sound is not played in its place.
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
}

QTEST_GUILESS_MAIN(TestGStreamerSoundPlayer)
#include "tst_GStreamerSoundPlayer.moc"

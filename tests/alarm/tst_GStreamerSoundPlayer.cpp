// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GStreamerSoundPlayer.h"

#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <gst/gst.h>

#include <cmath>
#include <memory>

// The real player on GStreamer's fakesink, which consumes the sound in real time without a
// sound device. The sounds are real streams, so the test waits for the player's signal;
// lower bounds on the time taken show that a sound was played to its end.
class TestGStreamerSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void shortSoundFinishesOnceWhileEventsRun();
    void unplayableFilePlaysTheDefault_data();
    void unplayableFilePlaysTheDefault();
    void nothingPlayableFinishesOnce_data();
    void nothingPlayableFinishesOnce();
    void stopFinishesOnceLater_data();
    void stopFinishesOnceLater();
    void playWhilePlayingEndsTheEarlierSilently();
    void destroyedWhilePlaying_data();
    void destroyedWhilePlaying();

private:
    QString writeWav(const QString &name, int milliseconds);
    QString unplayable(const QString &kind);

    QTemporaryDir m_dir;
};

namespace {

constexpr int Rate = 8000;
constexpr int ShortSound = 300;   // milliseconds
constexpr int DefaultSound = 600; // milliseconds
constexpr int LongSound = 20000;  // milliseconds: never heard to its end here
// For a real stream on a busy machine; a sound that plays ends long before.
constexpr int Patience = 15000;
// How long to keep listening for a second finished() that must not come.
constexpr int Afterwards = 300;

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

const char *const Sink = "fakesink";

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

// A file name that names no playable sound.
QString TestGStreamerSoundPlayer::unplayable(const QString &kind)
{
    if (kind == QStringLiteral("missing"))
        return m_dir.filePath(QStringLiteral("missing.wav"));
    if (kind == QStringLiteral("not a sound")) {
        writeWholeFile(m_dir.filePath(QStringLiteral("notes.wav")), "just some text\n");
        return m_dir.filePath(QStringLiteral("notes.wav"));
    }
    if (kind == QStringLiteral("empty file")) {
        writeWholeFile(m_dir.filePath(QStringLiteral("empty.wav")), QByteArray());
        return m_dir.filePath(QStringLiteral("empty.wav"));
    }
    if (kind == QStringLiteral("folder")) {
        QDir(m_dir.path()).mkpath(QStringLiteral("folder.wav"));
        return m_dir.filePath(QStringLiteral("folder.wav"));
    }
    return QString(); // no name at all
}

void TestGStreamerSoundPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!gst_init_check(nullptr, nullptr, nullptr))
        QSKIP("GStreamer cannot start here");
    for (const char *element : {"playbin", Sink, "wavparse"}) {
        GstElementFactory *factory = gst_element_factory_find(element);
        if (!factory)
            QSKIP(qPrintable(QStringLiteral("GStreamer's %1 is not installed")
                                 .arg(QString::fromLatin1(element))));
        gst_object_unref(factory);
    }
}

void TestGStreamerSoundPlayer::shortSoundFinishesOnceWhileEventsRun()
{
    const QString sound = writeWav(QStringLiteral("short.wav"), ShortSound);
    GStreamerSoundPlayer player(unplayable(QStringLiteral("missing")), QString::fromLatin1(Sink));
    QSignalSpy finished(&player, &SoundPlayer::finished);

    int timerRuns = 0;
    QTimer other;
    connect(&other, &QTimer::timeout, this, [&] { ++timerRuns; });
    other.start(10);

    // Twice: the player is ready for the next alarm once a sound has ended.
    for (int round = 1; round <= 2; ++round) {
        timerRuns = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        player.play(sound);
        // play() neither waits for the sound nor runs events of its own.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(timerRuns, 0);

        QVERIFY(finished.wait(Patience));
        QVERIFY2(elapsed.elapsed() >= ShortSound - 50,
                 qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY2(timerRuns >= 5, qPrintable(QString::number(timerRuns)));
        QTest::qWait(Afterwards);
        QCOMPARE(finished.count(), 1);
        finished.clear();
    }
}

void TestGStreamerSoundPlayer::unplayableFilePlaysTheDefault_data()
{
    QTest::addColumn<QString>("kind");

    for (const char *kind : {"missing", "not a sound", "empty file", "folder", "no name"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestGStreamerSoundPlayer::unplayableFilePlaysTheDefault()
{
    QFETCH(QString, kind);

    GStreamerSoundPlayer player(writeWav(QStringLiteral("default.wav"), DefaultSound),
                                QString::fromLatin1(Sink));
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QElapsedTimer elapsed;
    elapsed.start();
    player.play(unplayable(kind));
    QCOMPARE(finished.count(), 0);

    QVERIFY(finished.wait(Patience));
    // The default sound was played to its end, not given up at once.
    QVERIFY2(elapsed.elapsed() >= DefaultSound - 50,
             qPrintable(QString::number(elapsed.elapsed())));
    QTest::qWait(Afterwards);
    QCOMPARE(finished.count(), 1);
}

void TestGStreamerSoundPlayer::nothingPlayableFinishesOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("defaultSound");
    QTest::addColumn<QString>("audioSink");

    const QString sink = QString::fromLatin1(Sink);
    QTest::newRow("both missing") << unplayable(QStringLiteral("missing"))
                                  << m_dir.filePath(QStringLiteral("no-default.wav")) << sink;
    QTest::newRow("not a sound, default empty") << unplayable(QStringLiteral("not a sound"))
                                                << unplayable(QStringLiteral("empty file")) << sink;
    QTest::newRow("the default itself, missing")
        << unplayable(QStringLiteral("missing")) << unplayable(QStringLiteral("missing")) << sink;
    QTest::newRow("no such sink") << writeWav(QStringLiteral("fine.wav"), ShortSound)
                                  << writeWav(QStringLiteral("fine-default.wav"), ShortSound)
                                  << QStringLiteral("no-such-sink-element");
}

void TestGStreamerSoundPlayer::nothingPlayableFinishesOnce()
{
    QFETCH(QString, file);
    QFETCH(QString, defaultSound);
    QFETCH(QString, audioSink);

    GStreamerSoundPlayer player(defaultSound, audioSink);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    player.play(file);
    QCOMPARE(finished.count(), 0); // from the event loop, not from inside play()
    QVERIFY(finished.wait(Patience));
    QTest::qWait(Afterwards);
    QCOMPARE(finished.count(), 1);
}

void TestGStreamerSoundPlayer::stopFinishesOnceLater_data()
{
    QTest::addColumn<int>("playFor"); // milliseconds before stop()

    QTest::newRow("at once") << 0;
    QTest::newRow("while playing") << 300;
}

void TestGStreamerSoundPlayer::stopFinishesOnceLater()
{
    QFETCH(int, playFor);

    // Were the default sound played in place of the stopped one, no finished() would come
    // for twenty seconds.
    GStreamerSoundPlayer player(writeWav(QStringLiteral("long-default.wav"), LongSound),
                                QString::fromLatin1(Sink));
    QSignalSpy finished(&player, &SoundPlayer::finished);
    player.play(writeWav(QStringLiteral("long.wav"), LongSound));
    if (playFor > 0)
        QTest::qWait(playFor);
    QCOMPARE(finished.count(), 0);

    player.stop();
    QCOMPARE(finished.count(), 0); // from the event loop, not from inside stop()
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, Patience);

    // Nothing plays any more: stop() again has nothing to end.
    player.stop();
    QTest::qWait(Afterwards);
    QCOMPARE(finished.count(), 1);
}

void TestGStreamerSoundPlayer::playWhilePlayingEndsTheEarlierSilently()
{
    GStreamerSoundPlayer player(unplayable(QStringLiteral("missing")), QString::fromLatin1(Sink));
    QSignalSpy finished(&player, &SoundPlayer::finished);
    player.play(writeWav(QStringLiteral("long.wav"), LongSound));
    QTest::qWait(200);

    QElapsedTimer elapsed;
    elapsed.start();
    player.play(writeWav(QStringLiteral("short.wav"), ShortSound));
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(Patience));
    // The one finished() is that of the second sound, played to its end.
    QVERIFY2(elapsed.elapsed() >= ShortSound - 50, qPrintable(QString::number(elapsed.elapsed())));
    QTest::qWait(Afterwards);
    QCOMPARE(finished.count(), 1);
}

void TestGStreamerSoundPlayer::destroyedWhilePlaying_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("playFor"); // milliseconds before the player goes
    QTest::addColumn<bool>("stopFirst");

    const QString sound = writeWav(QStringLiteral("long.wav"), LongSound);
    QTest::newRow("just started") << sound << 0 << false;
    QTest::newRow("playing") << sound << 300 << false;
    QTest::newRow("stopped, finished() not yet sent") << sound << 300 << true;
    QTest::newRow("failing over to the default")
        << unplayable(QStringLiteral("not a sound")) << 0 << false;
}

void TestGStreamerSoundPlayer::destroyedWhilePlaying()
{
    QFETCH(QString, file);
    QFETCH(int, playFor);
    QFETCH(bool, stopFirst);

    auto player = std::make_unique<GStreamerSoundPlayer>(
        writeWav(QStringLiteral("long-default.wav"), LongSound), QString::fromLatin1(Sink));
    QSignalSpy finished(player.get(), &SoundPlayer::finished);
    player->play(file);
    if (playFor > 0)
        QTest::qWait(playFor);
    if (stopFirst)
        player->stop();
    player.reset();

    // Reports still on their way find no player and do nothing.
    QTest::qWait(Afterwards);
    QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(TestGStreamerSoundPlayer)
#include "tst_GStreamerSoundPlayer.moc"

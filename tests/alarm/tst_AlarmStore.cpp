// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmStore.h"

#include "TestFiles.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

// Registers Alarm with Qt's metatype system so it can be a QTest data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(Alarm)

// Shown by QCOMPARE when two alarms differ.
static char *toString(const Alarm &alarm)
{
    // The three-argument arg fills %1 to %3, and each later single arg fills the lowest
    // placeholder left. The repeat and snoozed part is filled on its own string before it is
    // appended, so the outer chain does not take its %1 and %2.
    const QString text =
        QStringLiteral("Alarm{time=%1 days=%2 message=%3 sound=%4:%5 program=%6:%7 shutdown=%8")
            .arg(alarm.time, alarm.days, alarm.message)
            .arg(alarm.playsSound)
            .arg(alarm.soundFile)
            .arg(alarm.runsProgram)
            .arg(alarm.commandLine)
            .arg(alarm.shutsDown)
            .append(QStringLiteral(" repeat=%1 snoozed=%2")
                        .arg(alarm.repeatsSound)
                        .arg(alarm.snoozedUntil ? alarm.snoozedUntil->toString(Qt::ISODate)
                                                : QStringLiteral("no")))
            .append(u'}');
    // QCOMPARE prints this text when two alarms differ. QTest frees the string with delete[],
    // which matches the new[] inside qstrdup.
    return qstrdup(text.toUtf8().constData());
}

static char *toString(const std::optional<Alarm> &alarm)
{
    // Lets QCOMPARE on std::optional<Alarm> print an empty side as no alarm.
    return alarm ? toString(*alarm) : qstrdup("no alarm");
}

// Each test works on a settings file in a fresh temporary folder through SettingsFile and
// AlarmStore. It checks either what the store reads back or the exact bytes left on disk.
class TestAlarmStore : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before each test function runs, so every test starts in a new empty folder.
    void init();

    void slotsInUse_data();
    void slotsInUse();

    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void newSectionHoldsItsKeysInOrder_data();
    void newSectionHoldsItsKeysInOrder();
    void actionKeys_data();
    void actionKeys();
    void sectionWithOnlyDays();
    void longMessageReadsBackWhole();

    void writeReplacesTheFileOnce_data();
    void writeReplacesTheFileOnce();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void remove_data();
    void remove();
    void snooze_data();
    void snooze();

private:
    // The name passed to FolderWatch::take must match this file name.
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("Horavia.ini")); }

    // Replaced in init. The previous QTemporaryDir is then destroyed, and by default it removes
    // its folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Stand for "there is no file" and "there is no such key" in the tables, as opposed to an
// empty file or an empty value.
const QByteArray NoFile = QByteArrayLiteral("<no file>");
// Both markers are compared by value, so neither byte string can be used as real file content or
// as a real key value in the tables.
const QByteArray NoKey = QByteArrayLiteral("<no key>");

void writeOrRemove(const QString &path, const QByteArray &content)
{
    // NoFile removes any file left from before, so the test starts without one. Any other content,
    // empty included, is written as the whole file.
    if (content == NoFile)
        QFile::remove(path);
    else
        writeWholeFile(path, content);
}

QByteArray daysSection(AlarmSlot slot, const QByteArray &days = "011111111")
{
    // For example, daysSection(5) gives "[Alarm5]\nADays=011111111\n", a section holding only the
    // every-day mask.
    return "[Alarm" + QByteArray::number(slot) + "]\nADays=" + days + '\n';
}

QByteArray daysSections(const QList<AlarmSlot> &alarmSlots)
{
    // Sections follow the order of the list, so {5, 1, 4, 2} yields an unsorted file.
    QByteArray text;
    for (const AlarmSlot slot : alarmSlots)
        text += daysSection(slot);
    return text;
}

QList<AlarmSlot> slotRange(AlarmSlot first, AlarmSlot last)
{
    QList<AlarmSlot> alarmSlots;
    // Both ends are included, so slotRange(1, 20) holds twenty slots. A last below first gives an
    // empty list.
    for (AlarmSlot slot = first; slot <= last; ++slot)
        alarmSlots << slot;
    return alarmSlots;
}

// A section that is not a slot in use: it has every key but ADays, all of them switched
// on, and one more key of its own.
const QByteArray LeftOver = "[Alarm3]\n"
                            "ATime=2020-02-02 02:02:02\n"
                            "AMessage=old message\n"
                            "AWavFile=1/old/bell.wav\n"
                            "AExeFile=1/usr/bin/old --flag\n"
                            "ACloseInfo=1\n"
                            "Extra=kept\n";

// Counts, from the kernel's notifications for one folder, how often a file name in it was
// pointed at a new file (created or renamed onto) and how often the file under that name
// was written in place.
class FolderWatch
{
public:
    // The descriptor is non-blocking, so take returns once the queue is empty instead of waiting.
    // If the watch cannot be added, the descriptor is closed and set to -1, which isValid reports
    // as false.
    explicit FolderWatch(const QString &folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                           IN_CREATE | IN_MOVED_TO | IN_MODIFY) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copying is deleted because two objects would then close the same descriptor.
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    bool isValid() const { return m_fd >= 0; }

    // replaced counts creations and renames onto the name. writtenInPlace counts modifications of
    // the file under that name.
    struct Counts
    {
        int replaced = 0;
        int writtenInPlace = 0;
    };

    // The notifications since the last call; they are queued as the file system changes.
    Counts take(const QByteArray &name)
    {
        // Reads until read returns 0 or -1. On this non-blocking descriptor, -1 with nothing
        // queued means the queue is drained. An invalid watch reads -1 at once and gives zero
        // counts.
        Counts counts;
        // alignas lets the bytes be viewed as inotify_event records. More events than the buffer
        // holds are taken on later passes of the outer loop.
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t size = ::read(m_fd, buffer, sizeof buffer);
            if (size <= 0)
                return counts;
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // Each record is the fixed header followed by len bytes of NUL-padded name, so the
                // next one starts sizeof(inotify_event) + len further on. The offset moves before
                // any continue, so a skipped record cannot stall the loop.
                at += ssize_t(sizeof(inotify_event) + event->len);
                // A record with len 0 concerns the watched folder itself. The name is
                // NUL-terminated within its len bytes, so the QByteArray holds just the real name.
                if (event->len == 0 || QByteArray(event->name) != name)
                    continue;
                // A record carrying both kinds of bits counts in both totals.
                if (event->mask & (IN_CREATE | IN_MOVED_TO))
                    ++counts.replaced;
                if (event->mask & IN_MODIFY)
                    ++counts.writtenInPlace;
            }
        }
    }

private:
    int m_fd;
};

// Other fields keep Alarm's defaults. The message holds a real line break, so its encoding is
// exercised.
Alarm teaAlarm()
{
    Alarm alarm;
    alarm.time = QStringLiteral("2026-01-05 07:30:00");
    alarm.days = TodayOnlyMask;
    alarm.message = QStringLiteral("Tea\nnow");
    alarm.playsSound = true;
    alarm.soundFile = QStringLiteral("/home/me/bell.wav");
    alarm.shutsDown = true;
    return alarm;
}

} // namespace

void TestAlarmStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A folder that could not be made fails the test before any file is touched.
    QVERIFY(m_dir->isValid());
}

void TestAlarmStore::slotsInUse_data()
{
    // Each row gives the file content, the slots slotsInUse must list in ascending order, and the
    // slot freeSlot must return.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<AlarmSlot>>("inUse");
    QTest::addColumn<int>("free"); // 0: none

    // A missing file and an empty one behave alike: nothing is in use and slot 1 is free.
    QTest::newRow("no file") << NoFile << QList<AlarmSlot>{} << 1;
    QTest::newRow("empty file") << QByteArray() << QList<AlarmSlot>{} << 1;
    // Sections written as 5, 1, 4, 2 come back sorted, and the lowest gap, 3, is the free slot.
    QTest::newRow("gap in the middle")
        << daysSections({5, 1, 4, 2}) << QList<AlarmSlot>{1, 2, 4, 5} << 3;
    // LeftOver's Alarm3 has every key but ADays, so it is not in use and 3 stays free.
    QTest::newRow("keys but no ADays")
        << daysSection(1) + LeftOver + daysSection(2) << QList<AlarmSlot>{1, 2} << 3;
    // An ADays that does not read as a value leaves the section unused. An empty ADays, in the
    // next row, still marks its slot as in use.
    QTest::newRow("ADays reads as no value")
        << daysSection(1, "unknown") << QList<AlarmSlot>{} << 1;
    QTest::newRow("empty ADays is in use") << daysSection(1, "") << QList<AlarmSlot>{1} << 2;
    // Alarm0, Alarm21, Alarm01 with its leading zero, Alarm 2 with its space, and Options all fail
    // to name a slot, so only slot 1 counts.
    QTest::newRow("sections that are not slots")
        << daysSection(0) + daysSection(21) + "[Alarm01]\nADays=011111111\n" +
               "[Alarm 2]\nADays=011111111\n[Options]\nADays=011111111\n" + daysSection(1)
        << QList<AlarmSlot>{1} << 2;
    // With all twenty slots taken, freeSlot is empty, which reads here as 0.
    QTest::newRow("all twenty") << daysSections(slotRange(1, 20)) << slotRange(1, 20) << 0;
    QTest::newRow("only the last free") << daysSections(slotRange(1, 19)) << slotRange(1, 19) << 20;
}

// Besides the two lists, alarmIn must return a value for exactly the slots in use. This is checked
// over every slot from FirstAlarmSlot to LastAlarmSlot.
void TestAlarmStore::slotsInUse()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<AlarmSlot>, inUse);
    QFETCH(int, free);

    writeOrRemove(settingsPath(), content);
    SettingsFile file(settingsPath());
    const AlarmStore store(file);
    // read() with no argument returns the snapshot that the static helpers take.
    const SettingsSnapshot settings = store.read();
    QCOMPARE(AlarmStore::slotsInUse(settings), inUse);
    QCOMPARE(AlarmStore::freeSlot(settings).value_or(0), free);
    for (AlarmSlot slot = FirstAlarmSlot; slot <= LastAlarmSlot; ++slot)
        QCOMPARE(AlarmStore::alarmIn(settings, slot).has_value(), inUse.contains(slot));
}

// Each row must survive a write and a read unchanged. The second row mixes backslashes, a blank
// line and a literal backslash-n into the message, and quotes into the command line, so their
// escaping is exercised.
void TestAlarmStore::readsBackWhatItWrote_data()
{
    QTest::addColumn<Alarm>("alarm");

    QTest::newRow("sound file, shutdown") << teaAlarm();

    Alarm everything;
    everything.time = QStringLiteral("2026-01-05 23:59:59");
    everything.days = EveryDayMask;
    everything.message = QStringLiteral("C:\\new\\tea\n\nsecond \\n line");
    everything.playsSound = true; // the default sound
    everything.runsProgram = true;
    everything.commandLine = QStringLiteral("/usr/bin/notify-send \"Tea time\" 'C:\\x'");
    everything.shutsDown = true;
    QTest::newRow("every action, default sound") << everything;

    Alarm nothing;
    nothing.time = QStringLiteral("2026-01-05 00:00:00");
    nothing.days = QStringLiteral("001000100");
    QTest::newRow("no message, no action") << nothing;

    Alarm nonLatin;
    nonLatin.time = QStringLiteral("2026-12-31 12:00:00");
    nonLatin.days = QStringLiteral("010000010");
    nonLatin.message = QStringLiteral("开会\n准备 ü");
    nonLatin.playsSound = true;
    nonLatin.soundFile = QStringLiteral("/home/me/Musik/Glocke ü 1.wav");
    nonLatin.runsProgram = true;
    nonLatin.commandLine = QStringLiteral("xdg-open /home/me/Töne");
    QTest::newRow("non-Latin text and paths") << nonLatin;

    // Adds a repeating sound and a snooze time, so the last two keys make the round trip too.
    Alarm snoozed = teaAlarm();
    snoozed.repeatsSound = true;
    snoozed.snoozedUntil = QDateTime(QDate(2026, 1, 5), QTime(7, 40), Qt::UTC);
    QTest::newRow("repeating, snoozed") << snoozed;
}

void TestAlarmStore::readsBackWhatItWrote()
{
    QFETCH(Alarm, alarm);

    // LeftOver first puts an unused Alarm3 section into the file.
    writeWholeFile(settingsPath(), LeftOver);
    SettingsFile file(settingsPath());
    AlarmStore store(file);

    // Into a new section, and over a section left with other values.
    for (const AlarmSlot slot : {7, 3}) {
        // QVERIFY2 shows the store's errorString when a write fails.
        QVERIFY2(store.write(slot, alarm), qPrintable(store.errorString()));
        QCOMPARE(store.read(slot), std::optional<Alarm>(alarm));
    }
    // A key the store does not manage survives the overwrite of its section.
    QCOMPARE(store.read().value(QStringLiteral("Alarm3"), QStringLiteral("Extra")),
             std::optional<QString>(QStringLiteral("kept")));
    // Writing ADays into Alarm3 turns it into a slot in use.
    QCOMPARE(AlarmStore::slotsInUse(store.read()), (QList<AlarmSlot>{3, 7}));
}

// Each row gives the exact bytes write must append, keys in this order: ATime, ADays, AMessage,
// AWavFile, AExeFile, ACloseInfo, ARepeat, ASnooze. A line break in the message is stored as
// backslash-n and an empty message as 0. An action key is 0 when off, and 1 followed by its path
// or command when on.
void TestAlarmStore::newSectionHoldsItsKeysInOrder_data()
{
    QTest::addColumn<Alarm>("alarm");
    QTest::addColumn<QByteArray>("section");

    QTest::newRow("sound file, shutdown") << teaAlarm()
                                          << QByteArray("[Alarm4]\n"
                                                        "ATime=2026-01-05 07:30:00\n"
                                                        "ADays=100000000\n"
                                                        "AMessage=Tea\\nnow\n"
                                                        "AWavFile=1/home/me/bell.wav\n"
                                                        "AExeFile=0\n"
                                                        "ACloseInfo=1\n"
                                                        "ARepeat=0\n"
                                                        "ASnooze=0\n");

    Alarm program;
    program.time = QStringLiteral("2026-01-05 18:00:00");
    program.days = QStringLiteral("001000100");
    program.playsSound = true;
    program.runsProgram = true;
    program.commandLine = QStringLiteral("backup --all");
    // The default sound is stored as a bare 1 with no path.
    QTest::newRow("default sound, program, no message") << program
                                                        << QByteArray("[Alarm4]\n"
                                                                      "ATime=2026-01-05 18:00:00\n"
                                                                      "ADays=001000100\n"
                                                                      "AMessage=0\n"
                                                                      "AWavFile=1\n"
                                                                      "AExeFile=1backup --all\n"
                                                                      "ACloseInfo=0\n"
                                                                      "ARepeat=0\n"
                                                                      "ASnooze=0\n");

    // A program without a command line could not run; it is stored switched off.
    Alarm noCommand;
    noCommand.time = QStringLiteral("2026-01-05 18:00:00");
    noCommand.days = EveryDayMask;
    noCommand.soundFile = QStringLiteral("/ignored.wav");
    noCommand.runsProgram = true;
    noCommand.repeatsSound = true;
    // The soundFile is not stored because playsSound is off. repeatsSound alone gives ARepeat=1.
    QTest::newRow("program without command line, sound off")
        << noCommand
        << QByteArray("[Alarm4]\n"
                      "ATime=2026-01-05 18:00:00\n"
                      "ADays=011111111\n"
                      "AMessage=0\n"
                      "AWavFile=0\n"
                      "AExeFile=0\n"
                      "ACloseInfo=0\n"
                      "ARepeat=1\n"
                      "ASnooze=0\n");
}

// The comment line, the Options section and the higher Alarm9 are kept byte for byte. The new
// Alarm4 goes at the end, after Alarm9, not in slot order.
void TestAlarmStore::newSectionHoldsItsKeysInOrder()
{
    QFETCH(Alarm, alarm);
    QFETCH(QByteArray, section);

    const QByteArray before = "; kept as it is\n[Options]\nClock=1\n" + daysSection(9);
    writeWholeFile(settingsPath(), before);
    SettingsFile file(settingsPath());
    AlarmStore store(file);
    QVERIFY(store.write(4, alarm));
    // The file must be exactly its earlier text followed by the new section.
    QCOMPARE(readWholeFile(settingsPath()), before + section);
}

// AWavFile and AExeFile share the same twelve rows, and ACloseInfo has its own. The file column is
// empty whenever nothing follows the leading character.
void TestAlarmStore::actionKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("file"); // the sound file or command line read

    for (const char *key : {"AWavFile", "AExeFile"}) {
        // Each call adds a row named after the key and the case, and fills the key column. It
        // hands the row back so the remaining columns can be streamed onto it.
        const auto row = [key](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", key, name) << QString::fromLatin1(key);
        };
        // A missing key reads as off.
        row("missing") << NoKey << false << "";
        row("0") << QByteArray("0") << false << "";
        row("1") << QByteArray("1") << true << "";
        // A leading 1 switches the action on, and the rest of the value, spaces included, is the
        // path.
        row("1 and a path") << QByteArray("1/home/me/x y.wav") << true << "/home/me/x y.wav";
        row("unknown") << QByteArray("unknown") << false << "";
        row("0 and a path") << QByteArray("0/home/me/x.wav") << false << "";
        row("letter and a path") << QByteArray("x/path") << false << "";
        row("yes") << QByteArray("yes") << false << "";
        // A 2 reads as on, but 01 reads as off because it starts with 0.
        row("2") << QByteArray("2") << true << "";
        row("01") << QByteArray("01") << false << "";
        row("empty") << QByteArray("") << false << "";
        // Blanks around the value are trimmed before it is read, so the path has none.
        row("blanks around") << QByteArray("  1/a.wav  ") << true << "/a.wav";
    }

    const auto row = [](const char *name) -> QTestData & {
        return QTest::addRow("ACloseInfo %s", name) << QStringLiteral("ACloseInfo");
    };
    row("missing") << NoKey << false << "";
    row("0") << QByteArray("0") << false << "";
    row("1") << QByteArray("1") << true << "";
    row("1 and a path") << QByteArray("1/path") << true << "";
    row("unknown") << QByteArray("unknown") << false << "";
    row("letter and a path") << QByteArray("x/path") << false << "";
    row("yes") << QByteArray("yes") << false << "";
    row("2") << QByteArray("2") << true << "";
    // For ACloseInfo, unlike the two keys above, 01 reads as on. 00 and -1 read as off.
    row("01") << QByteArray("01") << true << "";
    row("00") << QByteArray("00") << false << "";
    row("minus one") << QByteArray("-1") << false << "";
    row("empty") << QByteArray("") << false << "";
}

void TestAlarmStore::actionKeys()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QFETCH(bool, on);
    QFETCH(QString, file);

    // Every other action key is present and off, so only the one under test can turn on.
    QByteArray content = "[Alarm6]\n"
                         "ATime=2026-01-05 07:30:00\n"
                         "ADays=011111111\n"
                         "AMessage=0\n";
    for (const QString &actionKey :
         {QStringLiteral("AWavFile"), QStringLiteral("AExeFile"), QStringLiteral("ACloseInfo")}) {
        // The key under test is written with the row's value, or left out altogether for NoKey.
        if (actionKey != key)
            content += actionKey.toLatin1() + "=0\n";
        else if (stored != NoKey)
            content += actionKey.toLatin1() + '=' + stored + '\n';
    }
    writeWholeFile(settingsPath(), content);
    SettingsFile settings(settingsPath());
    // A temporary AlarmStore is enough for one read.
    const std::optional<Alarm> alarm = AlarmStore(settings).read(6);
    // The section has ADays, so it is an alarm whatever the key under test holds.
    QVERIFY(alarm);

    // Only the field for the key under test is set. AMessage=0 must therefore read as no message,
    // since expected keeps the default one.
    Alarm expected;
    expected.time = QStringLiteral("2026-01-05 07:30:00");
    expected.days = EveryDayMask;
    if (key == QStringLiteral("AWavFile")) {
        expected.playsSound = on;
        expected.soundFile = file;
    } else if (key == QStringLiteral("AExeFile")) {
        expected.runsProgram = on;
        expected.commandLine = file;
    } else {
        expected.shutsDown = on;
    }
    QCOMPARE(*alarm, expected);
}

void TestAlarmStore::sectionWithOnlyDays()
{
    // A section holding nothing but ADays reads as an alarm with empty time and message and every
    // action off. Alarm6's unreadable ATime and AMessage also read as empty.
    writeWholeFile(settingsPath(), daysSection(5) + "[Alarm6]\n"
                                                    "ATime=unknown\n"
                                                    "ADays=100000000\n"
                                                    "AMessage=unknown\n");
    SettingsFile file(settingsPath());
    const AlarmStore store(file);

    Alarm expected;
    expected.days = EveryDayMask;
    QCOMPARE(store.read(5), std::optional<Alarm>(expected));
    expected.days = TodayOnlyMask;
    QCOMPARE(store.read(6), std::optional<Alarm>(expected));
    // Slot 7 has no section and reads as no alarm.
    QVERIFY(!store.read(7));
}

void TestAlarmStore::longMessageReadsBackWhole()
{
    QString message;
    // Grown past 5000 characters, then cut to 4996 and ended with the four characters backslash,
    // e, n, d, giving exactly 5000. Each line mixes backslashes, a literal backslash-n, non-ASCII
    // characters and a real line break, and the cut may fall inside any of them.
    for (int line = 1; message.size() < 5000; ++line)
        message += QStringLiteral("Line %1: C:\\Tea\\pot — ü\\n stays\n").arg(line);
    message.truncate(4996);
    message += QStringLiteral("\\end");
    Alarm alarm = teaAlarm();
    alarm.message = message;

    SettingsFile file(settingsPath());
    AlarmStore store(file);
    // Slot 20 is the last slot. No file exists before this write.
    QVERIFY(store.write(20, alarm));
    QCOMPARE(store.read(20), std::optional<Alarm>(alarm));

    // One line of the file holds it all, however long.
    const std::optional<QString> stored =
        store.read().value(QStringLiteral("Alarm20"), QStringLiteral("AMessage"));
    QVERIFY(stored);
    // More than 5000 bytes in UTF-8, because the em dash and ü take several bytes each and
    // escaping adds more.
    QVERIFY(stored->toUtf8().size() > 5000);
    // No real line break is left in the stored value. decodeAlarmMessage turns it back into
    // exactly the message.
    QVERIFY(!stored->contains(QLatin1Char('\n')));
    QCOMPARE(decodeAlarmMessage(*stored), message);
}

void TestAlarmStore::writeReplacesTheFileOnce_data()
{
    // Starting states: no file, a file without the slot, and a file whose Alarm2 already holds
    // values.
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("no file") << NoFile;
    QTest::newRow("new section") << QByteArray("[Options]\nClock=1\n");
    QTest::newRow("over an alarm") << QByteArray("[Options]\nClock=1\n[Alarm2]\n"
                                                 "ATime=2020-01-01 01:01:01\n"
                                                 "ADays=011111111\n"
                                                 "AMessage=old\n"
                                                 "AWavFile=0\n"
                                                 "AExeFile=1old\n"
                                                 "ACloseInfo=0\n");
}

void TestAlarmStore::writeReplacesTheFileOnce()
{
    QFETCH(QByteArray, content);

    writeOrRemove(settingsPath(), content);
    // The watch starts after the setup write, so that write is not counted. Without inotify the
    // test is skipped.
    FolderWatch watch(m_dir->path());
    if (!watch.isValid())
        QSKIP("The kernel's file notifications are not available");
    SettingsFile file(settingsPath());
    AlarmStore store(file);

    const Alarm alarm = teaAlarm();
    QVERIFY(store.write(2, alarm));
    const FolderWatch::Counts counts = watch.take("Horavia.ini");
    // One replacement and no in-place modification: the new text is never written into the
    // existing file under that name. The file is either created or has another file renamed onto
    // it.
    QCOMPARE(counts.replaced, 1);
    QCOMPARE(counts.writtenInPlace, 0);
    // The replaced file holds the alarm.
    QCOMPARE(store.read(2), std::optional<Alarm>(alarm));
}

void TestAlarmStore::failedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("place"); // inside the temporary folder
    // The blocker is made first so that writing at place must fail: a plain file where a folder is
    // needed, or a folder where the file should be.
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("blockerIsFolder");

    QTest::newRow("folder is a regular file") << "plain/Horavia.ini"
                                              << "plain" << false;
    QTest::newRow("deeper under a regular file") << "plain/horavia/Horavia.ini"
                                                 << "plain" << false;
    QTest::newRow("settings file is a folder") << "Horavia.ini"
                                               << "Horavia.ini" << true;
}

void TestAlarmStore::failedWriteChangesNothing()
{
    QFETCH(QString, place);
    QFETCH(QString, blocker);
    QFETCH(bool, blockerIsFolder);

    // Text of the blocking file, compared afterwards to show it was not touched.
    const QByteArray blockerText = "not a folder\n";
    if (blockerIsFolder)
        QVERIFY(QDir(m_dir->path()).mkdir(blocker));
    else
        writeWholeFile(m_dir->filePath(blocker), blockerText);
    // Lists every entry, hidden ones too, so a temporary file left behind would show up.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden);

    SettingsFile file(m_dir->filePath(place));
    AlarmStore store(file);
    // The write must fail and say why.
    QVERIFY(!store.write(1, teaAlarm()));
    QVERIFY(!store.errorString().isEmpty());

    // The folder must hold exactly the same entries, and the blocker must be unchanged: still an
    // empty folder, or still its original text.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    if (blockerIsFolder)
        QVERIFY(QDir(m_dir->filePath(blocker)).isEmpty());
    else
        QCOMPARE(readWholeFile(m_dir->filePath(blocker)), blockerText);
}

void TestAlarmStore::remove_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<AlarmSlot>("slot");
    QTest::addColumn<QByteArray>("after"); // NoFile: no file is made

    // CRLF line ends and a comment line: removing a slot must drop its whole section and keep
    // every other byte.
    const QByteArray options = "; hand-written\r\n[Options]\r\nClock=1\r\n";
    const QByteArray alarm3 = "[Alarm3]\r\nATime=2026-01-05 07:30:00\r\nADays=011111111\r\n";
    const QByteArray alarm4 = "[Alarm4]\r\nADays=100000000\r\n";

    // Removing the middle section leaves the sections around it exactly as before.
    QTest::newRow("slot in use") << options + alarm3 + alarm4 << 3 << options + alarm4;
    QTest::newRow("last section") << options + alarm3 + alarm4 << 4 << options + alarm3;
    // An after equal to the content means the file must stay as it was.
    QTest::newRow("slot not in use") << options + alarm3 << 4 << options + alarm3;
    QTest::newRow("empty file") << QByteArray() << 1 << QByteArray();
    // Removing from a missing file succeeds and creates no file.
    QTest::newRow("no file") << NoFile << 1 << NoFile;
}

void TestAlarmStore::remove()
{
    QFETCH(QByteArray, content);
    QFETCH(AlarmSlot, slot);
    QFETCH(QByteArray, after);

    writeOrRemove(settingsPath(), content);
    FolderWatch watch(m_dir->path());
    SettingsFile file(settingsPath());
    AlarmStore store(file);
    // remove must succeed with an empty errorString whether or not the slot was in use.
    QVERIFY(store.remove(slot));
    QVERIFY(store.errorString().isEmpty());

    if (after == NoFile)
        QVERIFY(!QFile::exists(settingsPath()));
    else
        QCOMPARE(readWholeFile(settingsPath()), after);
    // A file that needs no change is left alone, not written again as it was.
    if (watch.isValid())
        QCOMPARE(watch.take("Horavia.ini").replaced, after == content ? 0 : 1);
}

void TestAlarmStore::snooze_data()
{
    QTest::addColumn<QByteArray>("stored"); // ASnooze of Alarm2, or NoKey
    QTest::addColumn<QDateTime>("read");    // invalid: not snoozed

    const QDateTime at740(QDate(2026, 1, 5), QTime(7, 40), Qt::UTC);
    // A missing ASnooze, 0 or an unreadable value all mean not snoozed. Only a time in the stored
    // form reads back, equal to at740.
    QTest::newRow("older file without the key") << NoKey << QDateTime();
    QTest::newRow("0") << QByteArray("0") << QDateTime();
    QTest::newRow("a time") << QByteArray("2026-01-05 07:40:00") << at740;
    QTest::newRow("unreadable") << QByteArray("soon") << QDateTime();
}

void TestAlarmStore::snooze()
{
    QFETCH(QByteArray, stored);
    QFETCH(QDateTime, read);

    QByteArray content = "[Alarm2]\nATime=2026-01-05 07:30:00\nADays=011111111\nAWavFile=1\n";
    if (stored != NoKey)
        content += "ASnooze=" + stored + '\n';
    writeWholeFile(settingsPath(), content);
    SettingsFile file(settingsPath());
    AlarmStore store(file);
    QCOMPARE(store.read(2)->snoozedUntil.value_or(QDateTime()), read);
    // The section has no ARepeat key, so repeatsSound must read as false.
    QVERIFY(!store.read(2)->repeatsSound);

    // Setting and clearing a snooze touches that key alone.
    const QDateTime later(QDate(2026, 1, 5), QTime(7, 50), Qt::UTC);
    // Setting a snooze must change nothing but snoozedUntil. expected captures the whole alarm
    // after it.
    QVERIFY(store.writeSnooze(2, later));
    Alarm expected = *store.read(2);
    QCOMPARE(expected.snoozedUntil, std::optional<QDateTime>(later));
    // Clearing with std::nullopt must bring back the same alarm with no snooze.
    QVERIFY(store.writeSnooze(2, std::nullopt));
    expected.snoozedUntil.reset();
    QCOMPARE(store.read(2), std::optional<Alarm>(expected));
    // The file must still begin with the original text up to where ASnooze stood. With no ASnooze
    // key, indexOf gives -1 and left(-1) returns the whole content, so all of it must remain as
    // the prefix.
    QVERIFY(readWholeFile(settingsPath()).startsWith(content.left(content.indexOf("ASnooze"))));

    // A slot deleted meanwhile is not brought back by its snooze.
    const QByteArray before = readWholeFile(settingsPath());
    // Slot 5 has no section. writeSnooze still returns true, and the file stays the same byte for
    // byte.
    QVERIFY(store.writeSnooze(5, later));
    QCOMPARE(readWholeFile(settingsPath()), before);
}

// Runs the slots under a QCoreApplication. The moc include after it is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAlarmStore)
#include "tst_AlarmStore.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "settings/SettingsFile.h"
#include "worldclock/WorldClockStore.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

// Registering ChosenClocks as a metatype lets the QTest data columns and QFETCH in write_data and
// write carry it.
Q_DECLARE_METATYPE(ChosenClocks)

// The typed store of the four world clocks over a settings file in a temporary folder.
class TestWorldClockStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each test starts in a new, empty temporary folder and
    // never sees another test's file.
    void init();
    void read_data();
    void read();
    void zones_data();
    void zones();
    void write_data();
    void write();
    void nothingChosenLeavesTheFileAlone();
    void keepsTheTrailingBlank();
    void oneReplacementForAllFour();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();

private:
    // The settings file one folder below the temporary folder, at horavia/Horavia.ini.
    QString m_path;
    // Held by pointer so init can replace it; destroying the old QTemporaryDir removes the
    // previous test's folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// A clock as "city|sign|offset|how", the offset "-" when it could not be read.
QString describe(const WorldClock &clock)
{
    // The optional offset prints as "-" when it could not be read, so it is not confused with
    // zero. For example "+05:30Bombay" gives "Bombay|+|19800|stored", since 5*3600 + 30*60 =
    // 19800.
    return clock.city + u'|' + clock.sign + u'|' +
           (clock.offset ? QString::number(*clock.offset) : QStringLiteral("-")) + u'|' +
           (clock.builtIn ? QStringLiteral("built-in") : QStringLiteral("stored"));
}

QStringList describe(const WorldClocks &clocks)
{
    QStringList list;
    for (const WorldClock &clock : clocks)
        list.append(describe(clock));
    return list;
}

// The expected reading of the four built-in clocks in order. The offset is a magnitude in seconds
// and the sign is kept apart, so New York is "-" and 18000.
const QStringList BuiltIn = {"London|+|0|built-in", "Paris|+|3600|built-in",
                             "Tokyo|+|32400|built-in", "New York|-|18000|built-in"};

// The four stored values, "" for a missing one.
QStringList storedValues(const QString &path)
{
    // Reads through SettingsFile, not the store, so the write tests check the raw strings on disk.
    const SettingsSnapshot settings = SettingsFile(path).read();
    QStringList values;
    for (int n = 1; n <= WorldClockCount; ++n)
        values.append(settings.value(u"User Clock", QStringLiteral("Clock%1").arg(n)).value_or(""));
    return values;
}

// Counts the times the file named `name` in a folder is written or replaced.
class FileReplacements
{
public:
    FileReplacements(const QString &folder, QString name) : m_name(std::move(name))
    {
        // IN_NONBLOCK lets count() drain the queued events and stop when none are left instead of
        // waiting for more.
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                              IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FileReplacements()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }

    // Consumes every event queued so far, so a second call counts only events that came after the
    // first.
    int count() const
    {
        int found = 0;
        alignas(inotify_event) char buffer[4096];
        // The loop ends when read returns 0 or -1, and -1 is what the non-blocking descriptor
        // gives once the queue is empty.
        for (ssize_t size; (size = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // Events with len 0 carry no name and are not counted.
                if (event->len > 0 && QFile::decodeName(event->name) == m_name)
                    ++found;
                // Each record is the fixed header followed by len bytes of padded name, so both
                // must be skipped to reach the next one.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return found;
    }

private:
    QString m_name;
    int m_fd = -1;
};

} // namespace

void TestWorldClockStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("horavia/Horavia.ini"));
    // The horavia folder must exist before any test writes the file into it.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
}

void TestWorldClockStore::read_data()
{
    // A null array means no file is written; an empty but non-null one would write an empty file.
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<QStringList>("clocks");

    QTest::newRow("no file: the built-in clocks") << QByteArray() << BuiltIn;
    // Another section's Clock1 is ignored; only the [User Clock] section counts.
    QTest::newRow("no section") << QByteArray("[Alarm1]\nClock1=+05:30Bombay\n") << BuiltIn;
    QTest::newRow("all four stored")
        << QByteArray("[User Clock]\nClock1=+05:30Bombay\nClock2=-03:30Newfoundland\n"
                      "Clock3=+10:00Sydney\nClock4=+01:00Paris\n")
        << QStringList{"Bombay|+|19800|stored", "Newfoundland|-|12600|stored",
                       "Sydney|+|36000|stored", "Paris|+|3600|stored"};
    // Each key falls back to its own built-in clock independently of the others.
    QTest::newRow("each missing key on its own")
        << QByteArray("[User Clock]\nClock3=+10:00Sydney\n")
        << QStringList{BuiltIn[0], BuiltIn[1], "Sydney|+|36000|stored", BuiltIn[3]};
    QTest::newRow("\"unknown\" reads as missing")
        << QByteArray("[User Clock]\nClock1=unknown\nClock2=+10:00Sydney\n")
        << QStringList{BuiltIn[0], "Sydney|+|36000|stored", BuiltIn[2], BuiltIn[3]};
    // An empty value is a stored clock with an empty city and sign and an unreadable offset, not a
    // fallback.
    QTest::newRow("empty value is stored, not missing")
        << QByteArray("[User Clock]\nClock4=\n")
        << QStringList{BuiltIn[0], BuiltIn[1], BuiltIn[2], "||-|stored"};
    // The section and key names match case-insensitively and CRLF line ends are read. The sign "*"
    // is kept as written, "ab:cd" gives no offset, and the name ends before "(". For example
    // "*02:00Cairo" gives 2*3600 = 7200.
    QTest::newRow("hand-edited values kept as they are")
        << QByteArray("[user clock]\r\nclock1=*02:00Cairo\r\nClock2=+ab:cdRome\r\n"
                      "Clock3=-08:00Pacific Time(US,Canada)\r\n")
        << QStringList{"Cairo|*|7200|stored", "Rome|+|-|stored", "Pacific Time|-|28800|stored",
                       BuiltIn[3]};
}

void TestWorldClockStore::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, clocks);
    if (!file.isNull())
        writeWholeFile(m_path, file);
    SettingsFile settings(m_path);
    const WorldClockStore store(settings);

    // The store reads from the snapshot it is handed rather than opening the file itself.
    QCOMPARE(describe(store.read(settings.read())), clocks);
}

void TestWorldClockStore::zones_data()
{
    QTest::addColumn<QByteArray>("file");
    // A clock with no zone keeps its fixed stored offset.
    QTest::addColumn<QList<QByteArray>>("zones"); // "" keeps the stored offset

    const QList<QByteArray> builtIn = {"Europe/London", "Europe/Paris", "Asia/Tokyo",
                                       "America/New_York"};
    QTest::newRow("the built-in clocks") << QByteArray() << builtIn;
    QTest::newRow("the built-in clocks stored by Defaults")
        << QByteArray("[User Clock]\nClock1=+00:00London\nClock2=+01:00Paris\n"
                      "Clock3=+09:00Tokyo\nClock4=-05:00New York\n")
        << builtIn;
    // The zone follows the stored text, not the clock's position.
    QTest::newRow("New York stored at another clock")
        << QByteArray("[User Clock]\nClock1=-05:00New York\n")
        << QList<QByteArray>{"America/New_York", builtIn[1], builtIn[2], builtIn[3]};
    // "Bern " with its trailing blank still finds Europe/Zurich. Mid-Atlantic gets no zone.
    QTest::newRow("catalogue entries, blank read away")
        << QByteArray("[User Clock]\nClock1=+01:00Bern \nClock2=-03:30Newfoundland\n"
                      "Clock3=+10:00Sydney\nClock4=-02:00Mid-Atlantic\n")
        << QList<QByteArray>{"Europe/Zurich", "America/St_Johns", "Australia/Sydney", ""};
    // A known name at another offset, such as London at +05:00, gets no zone, so the name alone is
    // not enough.
    QTest::newRow("hand-edited names keep their offsets")
        << QByteArray("[User Clock]\nClock1=+05:00London\nClock2=-04:00New York\n"
                      "Clock3=+03:00My Office\nClock4=\n")
        << QList<QByteArray>{"", "", "", ""};
}

void TestWorldClockStore::zones()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, zones);
    if (!file.isNull())
        writeWholeFile(m_path, file);
    SettingsFile settings(m_path);

    const WorldClocks clocks = WorldClockStore(settings).read(settings.read());

    QList<QByteArray> found;
    for (const WorldClock &clock : clocks)
        found.append(clock.zone);
    QCOMPARE(found, zones);
}

void TestWorldClockStore::write_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    // Each entry is optional, and a missing one leaves that key as it is.
    QTest::addColumn<ChosenClocks>("chosen");
    QTest::addColumn<QStringList>("stored");

    const QString hawaii = QStringLiteral("-10:00Hawaii");
    const QString kabul = QStringLiteral("+04:30Kabul");
    const QString tokyo = QStringLiteral("+09:00Tokyo");
    // A comment line, CRLF line ends and a later section, so the write test can check that lines
    // the store does not own survive.
    const QByteArray earlier =
        "; my clocks\r\n[User Clock]\r\nClock1=+05:30Bombay\r\nClock2=+08:00Perth\r\n"
        "[Alarm1]\r\nATime=2026-12-13 07:00:00\r\n";

    // The file is created, and the same value may be chosen for two clocks.
    QTest::newRow("all four into a missing file")
        << QByteArray() << ChosenClocks{hawaii, tokyo, kabul, tokyo}
        << QStringList{hawaii, tokyo, kabul, tokyo};
    QTest::newRow("over stored ones") << earlier << ChosenClocks{hawaii, tokyo, kabul, tokyo}
                                      << QStringList{hawaii, tokyo, kabul, tokyo};
    // Clock1 keeps Bombay and Clock2's Perth is replaced. Clock3 was never stored, so it reads "".
    QTest::newRow("a clock not given keeps its value")
        << earlier << ChosenClocks{std::nullopt, tokyo, std::nullopt, kabul}
        << QStringList{"+05:30Bombay", tokyo, "", kabul};
    // builtInChoice stores the four built-in clocks as text with their offsets.
    QTest::newRow("the built-in clocks")
        << earlier << WorldClockStore::builtInChoice()
        << QStringList{"+00:00London", "+01:00Paris", "+09:00Tokyo", "-05:00New York"};
}

void TestWorldClockStore::write()
{
    QFETCH(QByteArray, before);
    QFETCH(ChosenClocks, chosen);
    QFETCH(QStringList, stored);
    if (!before.isNull())
        writeWholeFile(m_path, before);
    SettingsFile settings(m_path);
    WorldClockStore store(settings);

    // errorString explains the failure in the test log.
    QVERIFY2(store.write(chosen), qPrintable(store.errorString()));

    QCOMPARE(storedValues(m_path), stored);
    if (!before.isNull()) {
        // Lines the store does not own stay as they were.
        const QByteArray after = readWholeFile(m_path);
        QVERIFY2(after.startsWith("; my clocks\r\n[User Clock]\r\n"), after.constData());
        QVERIFY2(after.endsWith("[Alarm1]\r\nATime=2026-12-13 07:00:00\r\n"), after.constData());
    }
}

void TestWorldClockStore::nothingChosenLeavesTheFileAlone()
{
    // A file that cannot even be read: with nothing to store, that is no failure.
    QVERIFY(QDir().mkpath(m_path));
    SettingsFile settings(m_path);
    WorldClockStore store(settings);

    QVERIFY(store.write(ChosenClocks{}));
    // The path is still a folder, so the write with nothing chosen did not try to replace it.
    QVERIFY(QFileInfo(m_path).isDir());
}

void TestWorldClockStore::keepsTheTrailingBlank()
{
    SettingsFile settings(m_path);
    WorldClockStore store(settings);

    // Values go to the file exactly as given: the trailing blank of Clock1 is kept and Clock3 is
    // left without one.
    QVERIFY(store.write({QStringLiteral("+00:00Greenwich Mean Time "), std::nullopt,
                         QStringLiteral("+00:00Greenwich Mean Time"), std::nullopt}));

    const QByteArray file = readWholeFile(m_path);
    // The file did not exist before, and the test expects its new lines to end in "\n".
    QVERIFY2(file.contains("Clock1=+00:00Greenwich Mean Time \n"), file.constData());
    QVERIFY2(file.contains("Clock3=+00:00Greenwich Mean Time\n"), file.constData());
}

void TestWorldClockStore::oneReplacementForAllFour()
{
    writeWholeFile(m_path, "[User Clock]\nClock1=+05:30Bombay\n");
    // The watcher starts after the setup write, so only the store's own write is counted.
    const FileReplacements replacements(QFileInfo(m_path).absolutePath(),
                                        QFileInfo(m_path).fileName());
    QVERIFY(replacements.isValid());
    SettingsFile settings(m_path);
    WorldClockStore store(settings);

    QVERIFY(store.write(WorldClockStore::builtInChoice()));

    // All four keys change with exactly one write or replacement of the file, so the store does
    // not save key by key.
    QCOMPARE(replacements.count(), 1);
    QCOMPARE(storedValues(m_path),
             (QStringList{"+00:00London", "+01:00Paris", "+09:00Tokyo", "-05:00New York"}));
}

void TestWorldClockStore::failedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("the folder is a file") << "folder is a file";
    QTest::newRow("the file is a folder") << "file is a folder";
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("the new file does not fit") << "file size limit";
}

// Nothing of the four clocks is stored when the file cannot be replaced, and the reason is
// given. Permissions do not stop root, so that row is skipped when the tests run as root.
void TestWorldClockStore::failedWriteChangesNothing()
{
    QFETCH(QString, obstacle);
    const QByteArray before = "[User Clock]\nClock1=+05:30Bombay\n";
    const QString folder = QFileInfo(m_path).absolutePath();
    QString path = m_path;
    QString kept = m_path; // the file whose bytes must not change
    // Runs on every exit, including a failed QVERIFY or a QSKIP. It gives the owner back full
    // rights so the temporary folder can be removed.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    if (obstacle == "folder is a file") {
        // "plain" is a regular file, so no folder can be made for path. The horavia folder stays
        // empty in this row.
        path = m_dir->filePath(QStringLiteral("plain/Horavia.ini"));
        kept = m_dir->filePath(QStringLiteral("plain"));
        writeWholeFile(kept, before);
    } else if (obstacle == "file is a folder") {
        // The settings path itself is a folder, and kept is a file inside it.
        QVERIFY(QDir().mkpath(m_path));
        kept = m_path + QStringLiteral("/inside");
        writeWholeFile(kept, before);
    } else {
        writeWholeFile(m_path, before);
    }

    SettingsFile settings(path);
    WorldClockStore store(settings);
    bool written = false;
    if (obstacle == "read-only folder") {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(folder).isWritable())
            QSKIP("permissions do not stop this user (root) from writing");
        written = store.write(WorldClockStore::builtInChoice());
    } else if (obstacle == "file size limit") {
        // Files may not grow past the old content's size: works for root too.
        rlimit old{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it makes the
        // write fail instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // The limit equals the old content's size, so the longer content with four clocks cannot
        // be written.
        small.rlim_cur = rlim_t(before.size());
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        written = store.write(WorldClockStore::builtInChoice());
        // The limit and the handler are put back before the checks, so the rest of the run is not
        // restricted.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        written = store.write(WorldClockStore::builtInChoice());
    }

    QVERIFY(!written);
    QVERIFY(!store.errorString().isEmpty());
    // kept is compared byte for byte with what was written before the failed write.
    QCOMPARE(readWholeFile(kept), before);
    // Hidden files are counted too. One file means only the original is left and no leftover new
    // file. Zero applies to the rows where the settings file never lay in that folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(),
             obstacle == "folder is a file" || obstacle == "file is a folder" ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestWorldClockStore)
#include "tst_WorldClockStore.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"
#include "settings/SettingsSnapshot.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

using Value = std::optional<QString>;
using Status = SettingsSnapshot::Status;

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(SettingsEntry)

namespace QTest {
// Failure messages tell a missing value from an empty one.
template <> char *toString(const std::optional<QString> &value)
{
    return value ? toString(*value) : qstrdup("(missing)");
}
} // namespace QTest

namespace {

enum class Call
{
    Read,
    Write,
    Remove
};

const Value Missing = std::nullopt;

// Stands for "there is no file" in the tables, as opposed to an empty file.
const QByteArray NoFile = QByteArrayLiteral("<no file>");

// Files are dated back to this before each call, so a rewrite shows in the date.
const QDateTime LongAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// A file as a person might leave it: BOM, CRLF, comments, junk, blank lines, a section the
// program does not know, a second "User Clock" section, and no line break at the end.
const QByteArray HandEdited = Bom + "; Horavia settings, edited by hand\r\n"
                                    "\r\n"
                                    "[user clock]\r\n"
                                    "  clock1 = +01:00Paris  \r\n"
                                    "this line is junk\r\n"
                                    "# Clock2=-05:00New York\r\n"
                                    "Clock3=\"+09:00Tokyo \"\r\n"
                                    "\r\n"
                                    "[Window]\r\n"
                                    "Left=120\r\n"
                                    "[Alarm1]\r\n"
                                    "ATime=07:30\r\n"
                                    "ADays=1111100\r\n"
                                    "[USER CLOCK]\r\n"
                                    "Clock1=shadowed\r\n"
                                    "Clock4=-05:00New York";

// The six keys of an alarm, in the order the alarm editor writes them.
const QStringList AlarmKeys = {QStringLiteral("ATime"),    QStringLiteral("ADays"),
                               QStringLiteral("AMessage"), QStringLiteral("AWavFile"),
                               QStringLiteral("AExeFile"), QStringLiteral("ACloseInfo")};

QByteArray replaced(QByteArray text, const QByteArray &before, const QByteArray &after)
{
    return text.replace(before, after);
}

QByteArray entry(const QByteArray &key, const QByteArray &value)
{
    return "[User Clock]\n" + key + '=' + value + '\n';
}

void addRead(const char *name, const QByteArray &content, const char *section, const char *key,
             const Value &expected)
{
    QTest::newRow(name) << content << Call::Read << QString::fromUtf8(section)
                        << QString::fromUtf8(key) << QString() << expected << content;
}

void addWrite(const char *name, const QByteArray &before, const char *section, const char *key,
              const QString &value, const QByteArray &after)
{
    QTest::newRow(name) << before << Call::Write << QString::fromUtf8(section)
                        << QString::fromUtf8(key) << value << Missing << after;
}

void addRemove(const char *name, const QByteArray &before, const char *section,
               const QByteArray &after)
{
    QTest::newRow(name) << before << Call::Remove << QString::fromUtf8(section) << QString()
                        << QString() << Missing << after;
}

void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A temporary folder for the settings file horavia/Horavia.ini; neither exists yet. At the
// end it gives back the permissions a test took away, so that the folder can be removed.
struct SettingsPlace
{
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("horavia"));
    QString path = folder + QStringLiteral("/Horavia.ini");

    ~SettingsPlace() { restorePermissions(); }

    void restorePermissions() const
    {
        if (QFileInfo(folder).isDir())
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QFileInfo(path).isFile())
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
};

const QFile::Permissions PermissionBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Sets an environment variable for one test and puts the old value back afterwards.
class EnvironmentGuard
{
public:
    explicit EnvironmentGuard(const char *name) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
    }
    ~EnvironmentGuard()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }
    EnvironmentGuard(const EnvironmentGuard &) = delete;
    EnvironmentGuard &operator=(const EnvironmentGuard &) = delete;

private:
    const char *name_;
    std::optional<QByteArray> old_;
};

// Watches a folder through inotify and counts how often a file of a given name was put in
// place there, by creating it or by renaming another file over it. The kernel queues the
// events as the calls happen, so they can be counted as soon as a call has returned.
class FolderWatch
{
public:
    explicit FolderWatch(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_watch(m_fd < 0 ? -1
                           : inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                               IN_CREATE | IN_MOVED_TO))
    {}
    ~FolderWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    bool isValid() const { return m_watch >= 0; }

    // Times name was put in place since the last call.
    int timesPutInPlace(const QByteArray &name)
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t size = read(m_fd, buffer, sizeof buffer);
            if (size <= 0)
                return count;
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && name == event->name)
                    ++count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
    int m_watch;
};

// The test program runs itself in these modes as a child process.
constexpr const char *WriteUntilKilled = "--write-until-killed";
constexpr const char *PrintDefaultPath = "--print-default-path";
constexpr const char *WriteOverSizeLimit = "--write-over-size-limit";

// The entries a killed writer writes in its round i: Clock1 to ClockN, all set to i.
QList<SettingsEntry> counterEntries(int count, const QString &value)
{
    QList<SettingsEntry> entries;
    for (int n = 1; n <= count; ++n)
        entries.append({QStringLiteral("Clock%1").arg(n), value});
    return entries;
}

// Writes the file under a 100-byte limit on file sizes; exits with 0 when the call reported
// its failure with a reason, as it must, and prints the reason.
int writeOverSizeLimit(const QString &path, bool killed, Call call)
{
    if (!killed)
        std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{100, 100};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        return 2;
    SettingsFile settings(path);
    const bool done = call == Call::Write
                          ? settings.write(QStringLiteral("User Clock"),
                                           {{QStringLiteral("Clock1"), QStringLiteral("new")},
                                            {QStringLiteral("Clock2"), QStringLiteral("added")}})
                          : settings.removeSection(QStringLiteral("User Clock"));
    if (done || settings.errorString().isEmpty())
        return 3;
    std::fputs(settings.errorString().toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Call)

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void writeThenRead_data();
    void writeThenRead();
    void savesLikeTheDialogs();
    void writeSeveralEntries_data();
    void writeSeveralEntries();
    void snapshotKeepsWhatItRead();
    void readStatus_data();
    void readStatus();
    void unwritable_data();
    void unwritable();
    void keepsPermissions_data();
    void keepsPermissions();
    void killedWriteLeavesWholeFile_data();
    void killedWriteLeavesWholeFile();
    void writeCutShortLeavesOldFile_data();
    void writeCutShortLeavesOldFile();
    void defaultPath_data();
    void defaultPath();
    void defaultPathPortable();
    void defaultPathWithoutApplication();
};

void TestSettings::operations_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Value>("expected");
    QTest::addColumn<QByteArray>("after");

    // What a read gives.
    addRead("missing file", NoFile, "User Clock", "Clock1", Missing);
    addRead("empty file", "", "User Clock", "Clock1", Missing);
    addRead("missing section", "[Other]\nClock1=a\n", "User Clock", "Clock1", Missing);
    addRead("missing key", entry("Clock2", "a"), "User Clock", "Clock1", Missing);
    addRead("value", entry("Clock1", "+01:00Paris"), "User Clock", "Clock1", "+01:00Paris");
    addRead("empty value", entry("Clock1", ""), "User Clock", "Clock1", "");
    addRead("blank value", entry("Clock1", " \t "), "User Clock", "Clock1", "");
    addRead("stored unknown", "[Alarm3]\nADays=unknown\n", "Alarm3", "ADays", Missing);
    addRead("stored unknown in quotes", "[Alarm3]\nADays='unknown'\n", "Alarm3", "ADays", Missing);
    addRead("unknown in another case is a value", "[Alarm3]\nADays=Unknown\n", "Alarm3", "ADays",
            "Unknown");
    addRead("value longer than 999 bytes", entry("Clock1", QByteArray(1200, 'x')), "User Clock",
            "Clock1", QString(1200, u'x'));
    addRead("value of 999 bytes", entry("Clock1", QByteArray(999, 'x')), "User Clock", "Clock1",
            QString(999, u'x'));
    addRead("2-byte character across byte 999", entry("Clock1", QByteArray(998, 'x') + "é"),
            "User Clock", "Clock1", QString(998, u'x') + u'é');
    addRead("2-byte character ends at byte 999", entry("Clock1", QByteArray(997, 'x') + "éz"),
            "User Clock", "Clock1", QString(997, u'x') + QStringLiteral("éz"));
    addRead("3-byte character across byte 999", entry("Clock1", QByteArray(997, 'x') + "€"),
            "User Clock", "Clock1", QString(997, u'x') + u'€');
    addRead("4-byte character across byte 999", entry("Clock1", QByteArray(996, 'x') + "😀"),
            "User Clock", "Clock1", QString(996, u'x') + QString::fromUtf8("😀"));
    addRead("5,000 characters", entry("Clock1", QByteArray(4998, 'x') + "é!"), "User Clock",
            "Clock1", QString(4998, u'x') + QStringLiteral("é!"));

    // The format rules on reading.
    addRead("blanks around key and value", "[User Clock]\n \tClock1 \t= \t+01:00Bern \t\n",
            "User Clock", "Clock1", "+01:00Bern");
    addRead("double quotes", entry("Clock1", "\"+01:00Bern \""), "User Clock", "Clock1",
            "+01:00Bern ");
    addRead("single quotes", "[Alarm1]\nAMessage='Tea time'\n", "Alarm1", "AMessage", "Tea time");
    addRead("quotes inside blanks", "[Alarm1]\nAMessage =  \"Tea\"  \n", "Alarm1", "AMessage",
            "Tea");
    addRead("empty quotes", "[Alarm1]\nAMessage=\"\"\n", "Alarm1", "AMessage", "");
    addRead("unmatched quotes", "[Alarm1]\nAMessage='Tea\"\n", "Alarm1", "AMessage", "'Tea\"");
    addRead("opening quote only", "[Alarm1]\nAMessage=\"Tea\n", "Alarm1", "AMessage", "\"Tea");
    addRead("a single quote character", "[Alarm1]\nAMessage=\"\n", "Alarm1", "AMessage", "\"");
    addRead("quotes inside the value", "[Alarm1]\nAMessage=say \"hi\"\n", "Alarm1", "AMessage",
            "say \"hi\"");
    addRead("only the first = splits", "[Alarm1]\nAExeFile=tool --level=2\n", "Alarm1", "AExeFile",
            "tool --level=2");
    addRead("tab inside the value", "[Alarm1]\nAMessage=a\tb\n", "Alarm1", "AMessage", "a\tb");
    addRead("blanks around the names asked for", entry("Clock1", "a"), " User Clock\t", " Clock1 ",
            "a");
    addRead("lower-case names in the file", "[user clock]\nclock1=+09:00Tokyo\n", "User Clock",
            "Clock1", "+09:00Tokyo");
    addRead("upper-case names in the file", "[USER CLOCK]\nCLOCK1=+09:00Tokyo\n", "User Clock",
            "Clock1", "+09:00Tokyo");
    addRead("non-ASCII names in another case", "[Zürich]\nÄrger=1\n", "ZÜRICH", "ärger", "1");
    addRead("non-ASCII value", entry("Clock1", "+01:00Zürich"), "User Clock", "Clock1",
            "+01:00Zürich");
    addRead("bytes that are not UTF-8",
            entry("Clock1", "a\xFF"
                            "b"),
            "User Clock", "Clock1",
            QString::fromUtf8("a\xFF"
                              "b"));

    // Hand-edited files.
    addRead("CRLF line ends", "[User Clock]\r\nClock1=+09:00Tokyo\r\n", "User Clock", "Clock1",
            "+09:00Tokyo");
    addRead("BOM", Bom + entry("Clock1", "a"), "User Clock", "Clock1", "a");
    addRead("no line break at the end", "[User Clock]\nClock1=a", "User Clock", "Clock1", "a");
    addRead("comments are not entries", "[User Clock]\n;Clock1=old\n  # Clock1=older\nClock1=new\n",
            "User Clock", "Clock1", "new");
    addRead("a commented-out key is missing", "[User Clock]\n; Clock1=old\n", "User Clock",
            "Clock1", Missing);
    addRead("junk and blank lines", "[User Clock]\n\njunk\n\x01\x02\n=\n\nClock1=a\n\n",
            "User Clock", "Clock1", "a");
    addRead("a commented-out header is no section", "[User Clock]\n# [Alarm1]\nClock1=a\n",
            "User Clock", "Clock1", "a");
    addRead("entries before the first section belong to none", "Clock1=a\n[User Clock]\n",
            "User Clock", "Clock1", Missing);
    addRead("the next header ends a section", "[User Clock]\n[Alarm1]\nClock1=a\n", "User Clock",
            "Clock1", Missing);
    addRead("blanks around the header", "  [ User Clock ]  \nClock1=a\n", "User Clock", "Clock1",
            "a");
    addRead("duplicate key: the first wins", "[User Clock]\nClock1=first\nClock1=second\n",
            "User Clock", "Clock1", "first");
    addRead("duplicate section: the first wins", HandEdited, "User Clock", "Clock1", "+01:00Paris");
    addRead("duplicate section: a key only in the second", HandEdited, "User Clock", "Clock4",
            "-05:00New York");
    addRead("hand-edited quoted value", HandEdited, "User Clock", "Clock3", "+09:00Tokyo ");
    addRead("hand-edited commented-out key", HandEdited, "User Clock", "Clock2", Missing);

    // Writes change their own line, add lines where they belong, and keep all other bytes.
    addWrite("first write creates folder and file", NoFile, "User Clock", "Clock1", "+00:00London",
             "[User Clock]\nClock1=+00:00London\n");
    addWrite("blanks around the names are not written", NoFile, " Alarm1 ", "\tATime ", "07:30",
             "[Alarm1]\nATime=07:30\n");
    addWrite("empty file", "", "User Clock", "Clock1", "a", "[User Clock]\nClock1=a\n");
    addWrite("file with only a BOM", Bom, "User Clock", "Clock1", "a",
             Bom + "[User Clock]\nClock1=a\n");
    addWrite("replace in place", "[User Clock]\nClock1=old\nClock2=b\n", "User Clock", "Clock1",
             "new", "[User Clock]\nClock1=new\nClock2=b\n");
    addWrite("replace keeps the key as written", "[user clock]\n  clock1 = old  \n", "User Clock",
             "Clock1", "new", "[user clock]\n  clock1 = new\n");
    addWrite("replace a quoted value", entry("Clock1", "\"old\""), "User Clock", "Clock1", "new",
             entry("Clock1", "new"));
    addWrite("same value is not rewritten", entry("Clock1", "same"), "User Clock", "Clock1", "same",
             entry("Clock1", "same"));
    addWrite("empty value", entry("Clock1", "old"), "User Clock", "Clock1", "",
             entry("Clock1", ""));
    addWrite("trailing blank is written", NoFile, "User Clock", "Clock1", "+01:00Bern ",
             entry("Clock1", "+01:00Bern "));
    addWrite("value up to its line break", NoFile, "Alarm1", "AMessage", "first\nsecond",
             "[Alarm1]\nAMessage=first\n");
    addWrite("value up to its CRLF", NoFile, "Alarm1", "AMessage", "first\r\nsecond",
             "[Alarm1]\nAMessage=first\n");
    addWrite("value up to its CR", NoFile, "Alarm1", "AMessage", "first\rsecond",
             "[Alarm1]\nAMessage=first\n");
    addWrite("long value is written whole", NoFile, "User Clock", "Clock1", QString(1200, u'x'),
             entry("Clock1", QByteArray(1200, 'x')));
    addWrite("non-ASCII value", NoFile, "User Clock", "Clock1", "+01:00Zürich",
             entry("Clock1", "+01:00Zürich"));
    addWrite("new key after the last entry of its section",
             "[User Clock]\nClock1=a\n\n; alarms below\n[Alarm1]\nATime=x\n", "User Clock",
             "Clock2", "b",
             "[User Clock]\nClock1=a\nClock2=b\n\n; alarms below\n[Alarm1]\nATime=x\n");
    addWrite("new key after a comment between entries",
             "[User Clock]\nClock1=a\n; about Clock2\nClock2=b\n", "User Clock", "Clock3", "c",
             "[User Clock]\nClock1=a\n; about Clock2\nClock2=b\nClock3=c\n");
    addWrite("new key before comments that end a section",
             "[User Clock]\nClock1=a\n# Clock2=old\n; note\n[Alarm1]\n", "User Clock", "Clock2",
             "b", "[User Clock]\nClock1=a\nClock2=b\n# Clock2=old\n; note\n[Alarm1]\n");
    addWrite("new key in a section without entries", "[User Clock]\n\n[Alarm1]\n", "User Clock",
             "Clock1", "a", "[User Clock]\nClock1=a\n\n[Alarm1]\n");
    addWrite("new key in a section found in another case", "[user clock]\nclock1=a\n", "User Clock",
             "Clock2", "b", "[user clock]\nclock1=a\nClock2=b\n");
    addWrite("new key after a last line without line break", "[User Clock]\nClock1=a", "User Clock",
             "Clock2", "b", "[User Clock]\nClock1=a\nClock2=b\n");
    addWrite("new section at the end", entry("Clock1", "a"), "Alarm1", "ATime", "07:30",
             "[User Clock]\nClock1=a\n[Alarm1]\nATime=07:30\n");
    addWrite("new section after a last line without line break", "[User Clock]\nClock1=a", "Alarm1",
             "ATime", "07:30", "[User Clock]\nClock1=a\n[Alarm1]\nATime=07:30\n");
    addWrite("new section after lines before any section", "; settings\n", "User Clock", "Clock1",
             "a", "; settings\n[User Clock]\nClock1=a\n");
    addWrite("CRLF file: replace", "[User Clock]\r\nClock1=a\r\n", "User Clock", "Clock1", "b",
             "[User Clock]\r\nClock1=b\r\n");
    addWrite("CRLF file: new key", "[User Clock]\r\nClock1=a", "User Clock", "Clock2", "b",
             "[User Clock]\r\nClock1=a\r\nClock2=b\r\n");
    addWrite("CRLF file: new section", "[User Clock]\r\nClock1=a\r\n", "Alarm1", "ATime", "x",
             "[User Clock]\r\nClock1=a\r\n[Alarm1]\r\nATime=x\r\n");
    addWrite("CRLF file cut inside its last line break: new key", "[User Clock]\r\nClock1=a\r",
             "User Clock", "Clock2", "b", "[User Clock]\r\nClock1=a\r\nClock2=b\r\n");
    addWrite("duplicate key: the first is replaced", "[User Clock]\nClock1=first\nClock1=second\n",
             "User Clock", "Clock1", "new", "[User Clock]\nClock1=new\nClock1=second\n");
    addWrite("hand-edited: replace", HandEdited, "User Clock", "Clock1", "+00:00London",
             replaced(HandEdited, "clock1 = +01:00Paris  ", "clock1 = +00:00London"));
    addWrite("hand-edited: new key goes to the first section", HandEdited, "User Clock", "Clock2",
             "+01:00Paris",
             replaced(HandEdited, "Tokyo \"\r\n", "Tokyo \"\r\nClock2=+01:00Paris\r\n"));
    addWrite("hand-edited: key only in the second section", HandEdited, "User Clock", "Clock4",
             "+04:30Kabul", replaced(HandEdited, "Clock4=-05:00New York", "Clock4=+04:30Kabul"));
    addWrite("hand-edited: new section", HandEdited, "Alarm2", "ATime", "08:00",
             HandEdited + "\r\n[Alarm2]\r\nATime=08:00\r\n");
    addWrite("hand-edited: same value", HandEdited, "Window", "left", "120", HandEdited);

    // Removing a section.
    addRemove("missing file", NoFile, "Alarm1", NoFile);
    addRemove("missing section", HandEdited, "Alarm2", HandEdited);
    addRemove(
        "header, entries and all lines up to the next header",
        "[User Clock]\nClock1=a\n[Alarm1]\nATime=x\n; note\njunk\n\nADays=y\n[Alarm2]\nATime=z\n",
        "Alarm1", "[User Clock]\nClock1=a\n[Alarm2]\nATime=z\n");
    addRemove("last section without line break", "[User Clock]\nClock1=a\n[Alarm1]\nATime=x",
              "Alarm1", "[User Clock]\nClock1=a\n");
    addRemove("the only section", "[Alarm1]\nATime=x\n", "Alarm1", "");
    addRemove("section found in another case", "[alarm1]\nATime=x\n[Alarm2]\nATime=y\n", "ALARM1",
              "[Alarm2]\nATime=y\n");
    addRemove("hand-edited: every section of that name", HandEdited, "User Clock",
              Bom + "; Horavia settings, edited by hand\r\n\r\n"
                    "[Window]\r\nLeft=120\r\n[Alarm1]\r\nATime=07:30\r\nADays=1111100\r\n");
    addRemove("hand-edited: keeps BOM, CRLF and comments", HandEdited, "Alarm1",
              replaced(HandEdited, "[Alarm1]\r\nATime=07:30\r\nADays=1111100\r\n", ""));
}

void TestSettings::operations()
{
    QFETCH(QByteArray, before);
    QFETCH(Call, call);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(Value, expected);
    QFETCH(QByteArray, after);

    const SettingsPlace place;
    QVERIFY(place.dir.isValid());
    const QString &folder = place.folder;
    const QString &path = place.path;
    if (before != NoFile) {
        QVERIFY(QDir().mkpath(folder));
        writeWholeFile(path, before);
        setModified(path, LongAgo);
    }

    SettingsFile settings(path);
    switch (call) {
    case Call::Read: {
        const SettingsSnapshot snapshot = settings.read();
        QCOMPARE(snapshot.status(), before == NoFile ? Status::Missing : Status::Read);
        QCOMPARE(snapshot.value(section, key), expected);
        break;
    }
    case Call::Write:
        QVERIFY(settings.write(section, {{key, value}}));
        break;
    case Call::Remove:
        QVERIFY(settings.removeSection(section));
        break;
    }
    QCOMPARE(settings.errorString(), QString());

    if (after == NoFile) {
        QVERIFY2(!QFileInfo::exists(folder), "neither the file nor its folder may be created");
        return;
    }
    QEXPECT_FAIL("CRLF file cut inside its last line break: new key",
                 "a whole CRLF goes after the last CR, which makes that CR part of the line: "
                 "Clock1 then reads \"a\\r\"",
                 Abort);
    QCOMPARE(readWholeFile(path), after);
    QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("Horavia.ini")});
    if (after == before)
        QCOMPARE(QFileInfo(path).lastModified(), LongAgo);
}

void TestSettings::writeThenRead_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<Value>("read");

    QTest::newRow("a world clock") << "+01:00Paris" << Value(QStringLiteral("+01:00Paris"));
    QTest::newRow("trailing blank is not read back")
        << "+01:00Bern " << Value(QStringLiteral("+01:00Bern"));
    QTest::newRow("leading blanks are not read back") << "  x" << Value(QStringLiteral("x"));
    QTest::newRow("empty") << "" << Value(QStringLiteral(""));
    QTest::newRow("unknown reads as not set") << "unknown" << Missing;
    QTest::newRow("quotes are taken off") << "'Tea time'" << Value(QStringLiteral("Tea time"));
    QTest::newRow("text before the line break")
        << "first\nsecond" << Value(QStringLiteral("first"));
    QTest::newRow("equals signs") << "a=b=c" << Value(QStringLiteral("a=b=c"));
    QTest::newRow("non-ASCII") << "Zürich, Genève, Tōkyō"
                               << Value(QStringLiteral("Zürich, Genève, Tōkyō"));
    QTest::newRow("1200 characters") << QString(1200, u'y') << Value(QString(1200, u'y'));
    QTest::newRow("5,000 characters, not all ASCII")
        << QString(2500, u'y') + QString(2500, u'ü')
        << Value(QString(2500, u'y') + QString(2500, u'ü'));
}

void TestSettings::writeThenRead()
{
    QFETCH(QString, written);
    QFETCH(Value, read);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SettingsFile settings(dir.filePath(QStringLiteral("Horavia.ini")));
    const QString section = QStringLiteral("Alarm7");
    const QString key = QStringLiteral("AMessage");
    QVERIFY(settings.write(section, {{key, written}}));
    QCOMPARE(settings.read().value(section, key), read);
    // Written again over an existing entry, it reads the same.
    QVERIFY(settings.write(section, {{key, QStringLiteral("-")}}));
    QVERIFY(settings.write(section, {{key, written}}));
    QCOMPARE(settings.read().value(section, key), read);
}

// The Defaults button writes four clocks, the alarm editor six keys, each in one write;
// Delete removes the alarm.
void TestSettings::savesLikeTheDialogs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("horavia/Horavia.ini"));
    SettingsFile settings(path);
    QVERIFY(settings.write(QStringLiteral("User Clock"),
                           {{QStringLiteral("Clock1"), QStringLiteral("+00:00London")},
                            {QStringLiteral("Clock2"), QStringLiteral("+01:00Paris")},
                            {QStringLiteral("Clock3"), QStringLiteral("+09:00Tokyo")},
                            {QStringLiteral("Clock4"), QStringLiteral("-05:00New York")}}));
    const QByteArray clocks = "[User Clock]\n"
                              "Clock1=+00:00London\n"
                              "Clock2=+01:00Paris\n"
                              "Clock3=+09:00Tokyo\n"
                              "Clock4=-05:00New York\n";
    QCOMPARE(readWholeFile(path), clocks);

    const QString alarm = QStringLiteral("Alarm2");
    QList<SettingsEntry> entries;
    for (const QString &key : AlarmKeys)
        entries.append({key, key.toLower()});
    QVERIFY(settings.write(alarm, entries));
    QCOMPARE(readWholeFile(path), clocks + "[Alarm2]\n"
                                           "ATime=atime\n"
                                           "ADays=adays\n"
                                           "AMessage=amessage\n"
                                           "AWavFile=awavfile\n"
                                           "AExeFile=aexefile\n"
                                           "ACloseInfo=acloseinfo\n");

    QVERIFY(settings.removeSection(alarm));
    QCOMPARE(readWholeFile(path), clocks);
    QCOMPARE(settings.read().value(alarm, QStringLiteral("ADays")), Missing);
}

void TestSettings::writeSeveralEntries_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QList<SettingsEntry>>("entries");

    QList<SettingsEntry> alarm;
    for (const QString &key : AlarmKeys)
        alarm.append({key, key.toLower()});
    const QByteArray oldAlarm = "[User Clock]\nClock1=a\n[Alarm2]\nADays=011111111\n"
                                "; old message below\nAMessage=old\n[Alarm3]\nATime=x\n";

    QTest::newRow("new file") << NoFile << "Alarm2" << alarm;
    QTest::newRow("new section") << entry("Clock1", "a") << "Alarm2" << alarm;
    QTest::newRow("some replaced, some added") << oldAlarm << "Alarm2" << alarm;
    QTest::newRow("hand-edited: both sections of that name")
        << HandEdited << "User Clock"
        << QList<SettingsEntry>{{"Clock4", "+04:30Kabul"},
                                {"Clock1", "+00:00London"},
                                {"Clock2", "+01:00Paris"},
                                {"Clock5", "+02:00Cairo"}};
    QTest::newRow("same key twice: the later value stays")
        << oldAlarm << "Alarm2"
        << QList<SettingsEntry>{{"AMessage", "first"}, {"amessage", "second"}, {"ATime", "t"}};
    QTest::newRow("values with line breaks")
        << oldAlarm << "Alarm2"
        << QList<SettingsEntry>{{"AMessage", "one\ntwo"}, {"AExeFile", "1tool\r\n--flag"}};
    QTest::newRow("only the last entry changes anything")
        << oldAlarm << "Alarm2"
        << QList<SettingsEntry>{{"ADays", "011111111"}, {"AMessage", "new"}};
    QTest::newRow("nothing changes")
        << oldAlarm << "Alarm2"
        << QList<SettingsEntry>{{"ADays", "011111111"}, {"AMessage", "old"}};
    QTest::newRow("no entries") << oldAlarm << "Alarm2" << QList<SettingsEntry>{};
    QTest::newRow("no entries, no file") << NoFile << "Alarm2" << QList<SettingsEntry>{};
}

// Several entries written at once give the bytes that writing them one at a time gives, but
// the file is put in place once, so no reader ever sees some of them without the others.
void TestSettings::writeSeveralEntries()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QList<SettingsEntry>, entries);

    QTemporaryDir dir;
    QTemporaryDir oneAtATimeDir;
    QVERIFY(dir.isValid() && oneAtATimeDir.isValid());
    const QString path = dir.filePath(QStringLiteral("Horavia.ini"));
    SettingsFile oneAtATime(oneAtATimeDir.filePath(QStringLiteral("Horavia.ini")));
    if (before != NoFile) {
        writeWholeFile(path, before);
        writeWholeFile(oneAtATime.path(), before);
        setModified(path, LongAgo);
    }
    for (const SettingsEntry &entry : entries)
        QVERIFY(oneAtATime.write(section, {entry}));
    const QByteArray expected = readWholeFile(oneAtATime.path());
    const bool changes = QFileInfo::exists(oneAtATime.path()) && expected != before;

    FolderWatch watch(dir.path());
    QVERIFY(watch.isValid());
    SettingsFile settings(path);
    QVERIFY(settings.write(section, entries));
    QCOMPARE(settings.errorString(), QString());

    QCOMPARE(watch.timesPutInPlace("Horavia.ini"), changes ? 1 : 0);
    if (before == NoFile && !changes) {
        QCOMPARE(folderEntries(dir.path()), QStringList());
        return;
    }
    QCOMPARE(readWholeFile(path), expected);
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("Horavia.ini")});
    if (!changes)
        QCOMPARE(QFileInfo(path).lastModified(), LongAgo);
}

// A snapshot answers from the text it read, whatever happens to the file afterwards.
void TestSettings::snapshotKeepsWhatItRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SettingsFile settings(dir.filePath(QStringLiteral("Horavia.ini")));
    const QString section = QStringLiteral("User Clock");
    const QString key = QStringLiteral("Clock1");
    QVERIFY(settings.write(section, {{key, QStringLiteral("+01:00Paris")}}));

    const SettingsSnapshot snapshot = settings.read();
    QVERIFY(settings.write(section, {{key, QStringLiteral("+09:00Tokyo")}}));
    QCOMPARE(snapshot.value(section, key), Value(QStringLiteral("+01:00Paris")));
    QCOMPARE(settings.read().value(section, key), Value(QStringLiteral("+09:00Tokyo")));

    QVERIFY(QFile::remove(settings.path()));
    QCOMPARE(snapshot.value(section, key), Value(QStringLiteral("+01:00Paris")));
    QCOMPARE(settings.read().status(), Status::Missing);
}

enum class Obstacle
{
    None,
    ReadOnlyFile,
    UnreadableFile,
    ReadOnlyFolder,
    FolderIsAFile,
    FileIsAFolder
};
Q_DECLARE_METATYPE(Obstacle)

namespace {

struct ObstacleCase
{
    const char *name;
    Obstacle obstacle;
};

const ObstacleCase Obstacles[] = {
    {"read-only file", Obstacle::ReadOnlyFile},     {"unreadable file", Obstacle::UnreadableFile},
    {"read-only folder", Obstacle::ReadOnlyFolder}, {"folder is a file", Obstacle::FolderIsAFile},
    {"file is a folder", Obstacle::FileIsAFolder},
};

// The settings file of place with content (none for NoFile), and the obstacle in its way.
struct ObstacleSetup
{
    QString kept;    // the file whose content must survive
    QString watched; // the folder where no file may appear or vanish
    QString skip;    // why the case cannot be tried here, if it cannot
};

ObstacleSetup placeObstacle(const SettingsPlace &place, Obstacle obstacle,
                            const QByteArray &content)
{
    const QString &folder = place.folder;
    const QString &path = place.path;
    if (content == NoFile)
        return {path, place.dir.path(), {}};
    ObstacleSetup setup{path, folder, {}};
    switch (obstacle) {
    case Obstacle::None:
    case Obstacle::ReadOnlyFile:
    case Obstacle::UnreadableFile:
    case Obstacle::ReadOnlyFolder:
        QDir().mkpath(folder);
        writeWholeFile(path, content);
        if (obstacle == Obstacle::ReadOnlyFile) {
            QFile::setPermissions(path, QFile::ReadOwner);
            if (QFileInfo(path).isWritable())
                setup.skip =
                    QStringLiteral("permissions do not stop this user (root) from writing");
        } else if (obstacle == Obstacle::UnreadableFile) {
            QFile::setPermissions(path, QFile::WriteOwner);
            if (QFileInfo(path).isReadable())
                setup.skip =
                    QStringLiteral("permissions do not stop this user (root) from reading");
        } else if (obstacle == Obstacle::ReadOnlyFolder) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            if (QFileInfo(folder).isWritable())
                setup.skip =
                    QStringLiteral("permissions do not stop this user (root) from writing");
        }
        break;
    case Obstacle::FolderIsAFile:
        writeWholeFile(folder, content);
        setup.kept = folder;
        setup.watched = QFileInfo(folder).absolutePath();
        break;
    case Obstacle::FileIsAFolder:
        QDir().mkpath(path);
        setup.kept = path + QStringLiteral("/inside");
        writeWholeFile(setup.kept, content);
        break;
    }
    return setup;
}

} // namespace

void TestSettings::readStatus_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<Status>("status");

    const QByteArray content = entry("Clock1", "a");
    QTest::newRow("file") << content << Obstacle::None << Status::Read;
    QTest::newRow("empty file") << QByteArray() << Obstacle::None << Status::Read;
    QTest::newRow("no file") << NoFile << Obstacle::None << Status::Missing;
    QTest::newRow("file without read permission")
        << content << Obstacle::UnreadableFile << Status::Unreadable;
    QTest::newRow("a folder in the file's place")
        << content << Obstacle::FileIsAFolder << Status::Unreadable;
    QTest::newRow("a file in the folder's place")
        << content << Obstacle::FolderIsAFile << Status::Missing;
}

// A file that is there but cannot be read is told apart from no file at all; either way
// every value is missing, and reading creates nothing.
void TestSettings::readStatus()
{
    QFETCH(QByteArray, content);
    QFETCH(Obstacle, obstacle);
    QFETCH(Status, status);

    const SettingsPlace place;
    QVERIFY(place.dir.isValid());
    const ObstacleSetup setup = placeObstacle(place, obstacle, content);
    if (!setup.skip.isEmpty())
        QSKIP(qPrintable(setup.skip));
    const QStringList entriesBefore = folderEntries(setup.watched);

    const SettingsSnapshot snapshot = SettingsFile(place.path).read();
    QCOMPARE(snapshot.status(), status);
    QCOMPARE(snapshot.value(QStringLiteral("User Clock"), QStringLiteral("Clock1")),
             status == Status::Read && !content.isEmpty() ? Value(QStringLiteral("a")) : Missing);
    if (status != Status::Read)
        QCOMPARE(snapshot.text(), QByteArray());
    QCOMPARE(folderEntries(setup.watched), entriesBefore);
}

void TestSettings::unwritable_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<Call>("call");
    QTest::addColumn<bool>("done");

    for (const auto &[name, obstacle] : Obstacles) {
        QTest::addRow("%s, write", name) << obstacle << Call::Write << false;
        // Without a file there is no section to remove, which counts as done.
        QTest::addRow("%s, remove", name)
            << obstacle << Call::Remove << (obstacle == Obstacle::FolderIsAFile);
    }
}

// A file or folder that cannot be written is left as it was, and the call says so. Permissions
// do not stop root, so some rows are skipped when the tests run as root.
void TestSettings::unwritable()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(Call, call);
    QFETCH(bool, done);

    const QByteArray content = "[User Clock]\nClock1=old\n[Alarm1]\nATime=07:00\n";
    const SettingsPlace place;
    QVERIFY(place.dir.isValid());
    const ObstacleSetup setup = placeObstacle(place, obstacle, content);
    if (!setup.skip.isEmpty())
        QSKIP(qPrintable(setup.skip));
    const QStringList entriesBefore = folderEntries(setup.watched);

    SettingsFile settings(place.path);
    const bool result = call == Call::Write
                            ? settings.write(QStringLiteral("User Clock"),
                                             {{QStringLiteral("Clock1"), QStringLiteral("new")},
                                              {QStringLiteral("Clock2"), QStringLiteral("added")}})
                            : settings.removeSection(QStringLiteral("Alarm1"));
    QCOMPARE(result, done);
    QVERIFY2(settings.errorString().isEmpty() == done, qPrintable(settings.errorString()));

    // What cannot be read reads as not set.
    const bool readable =
        obstacle == Obstacle::ReadOnlyFile || obstacle == Obstacle::ReadOnlyFolder;
    QCOMPARE(settings.read().value(QStringLiteral("User Clock"), QStringLiteral("Clock1")),
             readable ? Value(QStringLiteral("old")) : Missing);

    place.restorePermissions();
    QCOMPARE(readWholeFile(setup.kept), content);
    QCOMPARE(folderEntries(setup.watched), entriesBefore);
}

void TestSettings::keepsPermissions_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<Call>("call");

    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions groupReads = ownerOnly | QFile::ReadGroup;
    const QFile::Permissions allRead = groupReads | QFile::ReadOther;
    const QFile::Permissions groupWrites = allRead | QFile::WriteGroup;
    QTest::newRow("0600, write") << int(ownerOnly.toInt()) << Call::Write;
    QTest::newRow("0640, write") << int(groupReads.toInt()) << Call::Write;
    QTest::newRow("0644, write") << int(allRead.toInt()) << Call::Write;
    QTest::newRow("0664, write") << int(groupWrites.toInt()) << Call::Write;
    QTest::newRow("0600, remove") << int(ownerOnly.toInt()) << Call::Remove;
    QTest::newRow("0664, remove") << int(groupWrites.toInt()) << Call::Remove;
}

void TestSettings::keepsPermissions()
{
    QFETCH(int, bits);
    QFETCH(Call, call);
    const QFile::Permissions permissions = QFile::Permissions::fromInt(bits);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Horavia.ini"));
    writeWholeFile(path, "[User Clock]\nClock1=old\n[Alarm1]\nATime=07:00\n");
    QVERIFY(QFile::setPermissions(path, permissions));

    SettingsFile settings(path);
    if (call == Call::Write)
        QVERIFY(settings.write(QStringLiteral("User Clock"),
                               {{QStringLiteral("Clock1"), QStringLiteral("new")}}));
    else
        QVERIFY(settings.removeSection(QStringLiteral("Alarm1")));

    QVERIFY(readWholeFile(path) != "[User Clock]\nClock1=old\n[Alarm1]\nATime=07:00\n");
    QCOMPARE(QFileInfo(path).permissions() & PermissionBits, permissions);
}

void TestSettings::killedWriteLeavesWholeFile_data()
{
    QTest::addColumn<int>("entries");

    QTest::newRow("one entry") << 1;
    QTest::newRow("three entries") << 3;
}

// A writer killed at any moment leaves either the old file or the new one, whole: with
// several entries, all of them new or all of them old. The child rewrites a large file
// again and again until it is killed; each round kills it later.
void TestSettings::killedWriteLeavesWholeFile()
{
    QFETCH(int, entries);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Horavia.ini"));
    const QByteArray comment = "; " + QByteArray(98, 'c') + '\n';
    const QByteArray head = "[Notes]\n" + comment.repeated(20000) + "[User Clock]\n";
    const QByteArray tail = "[Other]\n" + comment.repeated(20000);
    const auto middleOf = [&](const QString &value) {
        QByteArray middle;
        for (const SettingsEntry &entry : counterEntries(entries, value))
            middle += entry.key.toUtf8() + '=' + entry.value.toUtf8() + '\n';
        return middle;
    };
    writeWholeFile(path, head + middleOf(QStringLiteral("start")) + tail);

    for (int round = 0; round < 3; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(WriteUntilKilled), path, QString::number(entries)});
        QVERIFY(child.waitForStarted());
        // Each finished write prints a line; kill the child during a later one.
        qsizetype writes = 0;
        while (writes < 1 + 2 * round) {
            QVERIFY2(child.waitForReadyRead(30000), "the child wrote nothing");
            writes += child.readAllStandardOutput().count('\n');
        }
        child.kill();
        QVERIFY(child.waitForFinished(30000));

        const QByteArray text = readWholeFile(path);
        QVERIFY2(text.startsWith(head) && text.endsWith(tail),
                 qPrintable(QStringLiteral("file of %1 bytes is not whole").arg(text.size())));
        const QByteArray middle = text.sliced(head.size(), text.size() - head.size() - tail.size());
        const QByteArray first = middle.left(middle.indexOf('\n'));
        const QString value = QString::fromUtf8(first.mid(first.indexOf('=') + 1));
        QVERIFY2(middle == middleOf(value), middle.constData());
        bool number = false;
        value.toInt(&number);
        QVERIFY2(number || value == QLatin1String("start"), middle.constData());
    }
}

void TestSettings::writeCutShortLeavesOldFile_data()
{
    QTest::addColumn<bool>("killed");
    QTest::addColumn<Call>("call");

    QTest::newRow("writer killed, write") << true << Call::Write;
    QTest::newRow("writer killed, remove") << true << Call::Remove;
    QTest::newRow("write fails") << false << Call::Write;
    QTest::newRow("remove fails") << false << Call::Remove;
}

// The child may write only 100 bytes to any file; the new content is larger. Past the limit it
// is killed (SIGXFSZ), or, with that signal ignored, its writes fail as on a full disk and the
// call reports it. Either way the old file stays as it was.
void TestSettings::writeCutShortLeavesOldFile()
{
    QFETCH(bool, killed);
    QFETCH(Call, call);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Horavia.ini"));
    const QByteArray old =
        "[Notes]\n" + QByteArray("; note\n").repeated(40) + "[User Clock]\nClock1=old\n";
    writeWholeFile(path, old);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(WriteOverSizeLimit), path,
                 killed ? QStringLiteral("killed") : QStringLiteral("fails"),
                 call == Call::Write ? QStringLiteral("write") : QStringLiteral("remove")});
    QVERIFY(child.waitForFinished(30000));
    if (killed) {
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // The reason is the system's: the file would grow past the limit.
        const QString reason = QString::fromLocal8Bit(child.readAllStandardOutput());
        QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(reason));
    }
    QVERIFY(readWholeFile(path) == old);
    if (!killed)
        QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("Horavia.ini")});
}

void TestSettings::defaultPath_data()
{
    QTest::addColumn<QByteArray>("configHome"); // "<unset>" leaves XDG_CONFIG_HOME unset
    QTest::addColumn<bool>("usesConfigHome");

    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("<temporary>") << true;
    QTest::newRow("XDG_CONFIG_HOME unset") << QByteArray("<unset>") << false;
    QTest::newRow("XDG_CONFIG_HOME empty") << QByteArray("") << false;
    QTest::newRow("XDG_CONFIG_HOME relative") << QByteArray("relative/config") << false;
}

// The per-user file; neither finding it nor reading it creates anything, the first write
// creates its folder and the file.
void TestSettings::defaultPath()
{
    QFETCH(QByteArray, configHome);
    QFETCH(bool, usesConfigHome);

    EnvironmentGuard homeGuard("HOME");
    EnvironmentGuard configGuard("XDG_CONFIG_HOME");
    QTemporaryDir home;
    QTemporaryDir config;
    QVERIFY(home.isValid() && config.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    if (configHome == "<unset>")
        qunsetenv("XDG_CONFIG_HOME");
    else if (configHome == "<temporary>")
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    else
        qputenv("XDG_CONFIG_HOME", configHome);

    const QString base = usesConfigHome ? config.path() : home.path() + QStringLiteral("/.config");
    const QString expected = base + QStringLiteral("/horavia/Horavia.ini");
    QCOMPARE(SettingsFile::defaultPath(), expected);

    SettingsFile settings(SettingsFile::defaultPath());
    QCOMPARE(settings.read().status(), Status::Missing);
    QVERIFY(settings.removeSection(QStringLiteral("Alarm1")));
    QCOMPARE(folderEntries(home.path()), QStringList());
    QCOMPARE(folderEntries(config.path()), QStringList());

    QVERIFY(settings.write(QStringLiteral("User Clock"),
                           {{QStringLiteral("Clock1"), QStringLiteral("+01:00Paris")}}));
    QCOMPARE(readWholeFile(expected), QByteArray("[User Clock]\nClock1=+01:00Paris\n"));
}

// Horavia.ini beside the program makes a portable installation.
void TestSettings::defaultPathPortable()
{
    const QString portable =
        QCoreApplication::applicationDirPath() + QStringLiteral("/Horavia.ini");
    QVERIFY2(!QFileInfo::exists(portable), "remove the Horavia.ini left beside the test program");
    writeWholeFile(portable, "");
    auto remove = qScopeGuard([&] { QFile::remove(portable); });
    if (!QFileInfo::exists(portable))
        QSKIP("the test program's folder cannot be written");
    QCOMPARE(SettingsFile::defaultPath(), portable);
}

void TestSettings::defaultPathWithoutApplication()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(PrintDefaultPath)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()),
             config.path() + QStringLiteral("/horavia/Horavia.ini"));
}

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], WriteUntilKilled) == 0) {
        SettingsFile settings(QFile::decodeName(argv[2]));
        const int entries = std::atoi(argv[3]);
        for (int i = 0; i < 1000; ++i) {
            if (!settings.write(QStringLiteral("User Clock"),
                                counterEntries(entries, QString::number(i))))
                return 1;
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[1], WriteOverSizeLimit) == 0) {
        return writeOverSizeLimit(QFile::decodeName(argv[2]), std::strcmp(argv[3], "killed") == 0,
                                  std::strcmp(argv[4], "write") == 0 ? Call::Write : Call::Remove);
    }
    if (argc == 2 && std::strcmp(argv[1], PrintDefaultPath) == 0) {
        // No application object exists here.
        std::fputs(SettingsFile::defaultPath().toLocal8Bit().constData(), stdout);
        return 0;
    }

    QCoreApplication app(argc, argv);
    TestSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Settings.moc"

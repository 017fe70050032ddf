// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

#include <sys/resource.h>

namespace {

enum class Call
{
    Read,
    Write,
    Delete
};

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

QByteArray replaced(QByteArray text, const QByteArray &before, const QByteArray &after)
{
    return text.replace(before, after);
}

QByteArray entry(const QByteArray &key, const QByteArray &value)
{
    return "[User Clock]\n" + key + '=' + value + '\n';
}

void addRead(const char *name, const QByteArray &content, const char *section, const char *key,
             const QString &expected)
{
    QTest::newRow(name) << content << Call::Read << QString::fromUtf8(section)
                        << QString::fromUtf8(key) << QString() << expected << content;
}

void addWrite(const char *name, const QByteArray &before, const char *section, const char *key,
              const QString &value, const QByteArray &after)
{
    QTest::newRow(name) << before << Call::Write << QString::fromUtf8(section)
                        << QString::fromUtf8(key) << value << QString() << after;
}

void addDelete(const char *name, const QByteArray &before, const char *section,
               const QByteArray &after)
{
    QTest::newRow(name) << before << Call::Delete << QString::fromUtf8(section) << QString()
                        << QString() << QString() << after;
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

// The test program runs itself in these modes as a child process.
constexpr const char *WriteUntilKilled = "--write-until-killed";
constexpr const char *PrintSettingsPath = "--print-settings-path";
constexpr const char *WriteOverSizeLimit = "--write-over-size-limit";

int writeOverSizeLimit(const QString &path, bool killed)
{
    if (!killed)
        std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{100, 100};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        return 2;
    WriteSetting(path, QStringLiteral("User Clock"), QStringLiteral("Clock1"),
                 QStringLiteral("new"));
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
    void unwritable_data();
    void unwritable();
    void keepsPermissions_data();
    void keepsPermissions();
    void killedWriteLeavesWholeFile();
    void writeCutShortLeavesOldFile_data();
    void writeCutShortLeavesOldFile();
    void settingsPath_data();
    void settingsPath();
    void settingsPathPortable();
    void settingsPathWithoutApplication();
};

void TestSettings::operations_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("after");

    const QString x999(999, u'x');

    // What a read gives.
    addRead("missing file", NoFile, "User Clock", "Clock1", "unknown");
    addRead("empty file", "", "User Clock", "Clock1", "unknown");
    addRead("missing section", "[Other]\nClock1=a\n", "User Clock", "Clock1", "unknown");
    addRead("missing key", entry("Clock2", "a"), "User Clock", "Clock1", "unknown");
    addRead("value", entry("Clock1", "+01:00Paris"), "User Clock", "Clock1", "+01:00Paris");
    addRead("empty value", entry("Clock1", ""), "User Clock", "Clock1", "");
    addRead("blank value", entry("Clock1", " \t "), "User Clock", "Clock1", "");
    addRead("stored unknown", "[Alarm3]\nADays=unknown\n", "Alarm3", "ADays", "unknown");
    addRead("value longer than 999 bytes", entry("Clock1", QByteArray(1200, 'x')), "User Clock",
            "Clock1", x999);
    addRead("value of 999 bytes", entry("Clock1", QByteArray(999, 'x')), "User Clock", "Clock1",
            x999);
    addRead("999-byte cut before a 2-byte character", entry("Clock1", QByteArray(998, 'x') + "é"),
            "User Clock", "Clock1", QString(998, u'x'));
    addRead("2-byte character ends at byte 999", entry("Clock1", QByteArray(997, 'x') + "éz"),
            "User Clock", "Clock1", QString(997, u'x') + u'é');
    addRead("999-byte cut inside a 3-byte character", entry("Clock1", QByteArray(997, 'x') + "€"),
            "User Clock", "Clock1", QString(997, u'x'));
    addRead("999-byte cut inside a 4-byte character", entry("Clock1", QByteArray(996, 'x') + "😀"),
            "User Clock", "Clock1", QString(996, u'x'));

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
            "Clock1", "unknown");
    addRead("junk and blank lines", "[User Clock]\n\njunk\n\x01\x02\n=\n\nClock1=a\n\n",
            "User Clock", "Clock1", "a");
    addRead("a commented-out header is no section", "[User Clock]\n# [Alarm1]\nClock1=a\n",
            "User Clock", "Clock1", "a");
    addRead("entries before the first section belong to none", "Clock1=a\n[User Clock]\n",
            "User Clock", "Clock1", "unknown");
    addRead("the next header ends a section", "[User Clock]\n[Alarm1]\nClock1=a\n", "User Clock",
            "Clock1", "unknown");
    addRead("blanks around the header", "  [ User Clock ]  \nClock1=a\n", "User Clock", "Clock1",
            "a");
    addRead("duplicate key: the first wins", "[User Clock]\nClock1=first\nClock1=second\n",
            "User Clock", "Clock1", "first");
    addRead("duplicate section: the first wins", HandEdited, "User Clock", "Clock1", "+01:00Paris");
    addRead("duplicate section: a key only in the second", HandEdited, "User Clock", "Clock4",
            "-05:00New York");
    addRead("hand-edited quoted value", HandEdited, "User Clock", "Clock3", "+09:00Tokyo ");
    addRead("hand-edited commented-out key", HandEdited, "User Clock", "Clock2", "unknown");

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

    // Deleting a section.
    addDelete("missing file", NoFile, "Alarm1", NoFile);
    addDelete("missing section", HandEdited, "Alarm2", HandEdited);
    addDelete(
        "header, entries and all lines up to the next header",
        "[User Clock]\nClock1=a\n[Alarm1]\nATime=x\n; note\njunk\n\nADays=y\n[Alarm2]\nATime=z\n",
        "Alarm1", "[User Clock]\nClock1=a\n[Alarm2]\nATime=z\n");
    addDelete("last section without line break", "[User Clock]\nClock1=a\n[Alarm1]\nATime=x",
              "Alarm1", "[User Clock]\nClock1=a\n");
    addDelete("the only section", "[Alarm1]\nATime=x\n", "Alarm1", "");
    addDelete("section found in another case", "[alarm1]\nATime=x\n[Alarm2]\nATime=y\n", "ALARM1",
              "[Alarm2]\nATime=y\n");
    addDelete("hand-edited: every section of that name", HandEdited, "User Clock",
              Bom + "; Horavia settings, edited by hand\r\n\r\n"
                    "[Window]\r\nLeft=120\r\n[Alarm1]\r\nATime=07:30\r\nADays=1111100\r\n");
    addDelete("hand-edited: keeps BOM, CRLF and comments", HandEdited, "Alarm1",
              replaced(HandEdited, "[Alarm1]\r\nATime=07:30\r\nADays=1111100\r\n", ""));
}

void TestSettings::operations()
{
    QFETCH(QByteArray, before);
    QFETCH(Call, call);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("horavia"));
    const QString path = folder + QStringLiteral("/Horavia.ini");
    if (before != NoFile) {
        QVERIFY(QDir().mkpath(folder));
        writeWholeFile(path, before);
        setModified(path, LongAgo);
    }

    switch (call) {
    case Call::Read:
        QCOMPARE(ReadSetting(path, section, key), expected);
        break;
    case Call::Write:
        WriteSetting(path, section, key, value);
        break;
    case Call::Delete:
        DeleteSection(path, section);
        break;
    }

    if (after == NoFile) {
        QVERIFY2(!QFileInfo::exists(folder), "neither the file nor its folder may be created");
        return;
    }
    QCOMPARE(readWholeFile(path), after);
    QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("Horavia.ini")});
    if (after == before)
        QCOMPARE(QFileInfo(path).lastModified(), LongAgo);
}

void TestSettings::writeThenRead_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");

    QTest::newRow("ClockSpec") << "+01:00Paris"
                               << "+01:00Paris";
    QTest::newRow("trailing blank is not read back") << "+01:00Bern "
                                                     << "+01:00Bern";
    QTest::newRow("leading blanks are not read back") << "  x"
                                                      << "x";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("unknown reads as not set") << "unknown"
                                              << "unknown";
    QTest::newRow("quotes are taken off") << "'Tea time'"
                                          << "Tea time";
    QTest::newRow("text before the line break") << "first\nsecond"
                                                << "first";
    QTest::newRow("equals signs") << "a=b=c"
                                  << "a=b=c";
    QTest::newRow("non-ASCII") << "Zürich, Genève, Tōkyō"
                               << "Zürich, Genève, Tōkyō";
    QTest::newRow("1200 characters") << QString(1200, u'y') << QString(999, u'y');
}

void TestSettings::writeThenRead()
{
    QFETCH(QString, written);
    QFETCH(QString, read);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Horavia.ini"));
    WriteSetting(path, QStringLiteral("Alarm7"), QStringLiteral("AMessage"), written);
    QCOMPARE(ReadSetting(path, QStringLiteral("Alarm7"), QStringLiteral("AMessage")), read);
    // Written again over an existing entry, it reads the same.
    WriteSetting(path, QStringLiteral("Alarm7"), QStringLiteral("AMessage"), QStringLiteral("-"));
    WriteSetting(path, QStringLiteral("Alarm7"), QStringLiteral("AMessage"), written);
    QCOMPARE(ReadSetting(path, QStringLiteral("Alarm7"), QStringLiteral("AMessage")), read);
}

// The Defaults button writes four clocks, the alarm editor six keys; Delete removes the alarm.
void TestSettings::savesLikeTheDialogs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("horavia/Horavia.ini"));
    const QString clock = QStringLiteral("User Clock");
    WriteSetting(path, clock, QStringLiteral("Clock1"), QStringLiteral("+00:00London"));
    WriteSetting(path, clock, QStringLiteral("Clock2"), QStringLiteral("+01:00Paris"));
    WriteSetting(path, clock, QStringLiteral("Clock3"), QStringLiteral("+09:00Tokyo"));
    WriteSetting(path, clock, QStringLiteral("Clock4"), QStringLiteral("-05:00New York"));
    const QByteArray clocks = "[User Clock]\n"
                              "Clock1=+00:00London\n"
                              "Clock2=+01:00Paris\n"
                              "Clock3=+09:00Tokyo\n"
                              "Clock4=-05:00New York\n";
    QCOMPARE(readWholeFile(path), clocks);

    const QString alarm = QStringLiteral("Alarm2");
    const QStringList keys = {QStringLiteral("ATime"),    QStringLiteral("ADays"),
                              QStringLiteral("AMessage"), QStringLiteral("AWavFile"),
                              QStringLiteral("AExeFile"), QStringLiteral("ACloseInfo")};
    for (const QString &key : keys)
        WriteSetting(path, alarm, key, key.toLower());
    QCOMPARE(readWholeFile(path), clocks + "[Alarm2]\n"
                                           "ATime=atime\n"
                                           "ADays=adays\n"
                                           "AMessage=amessage\n"
                                           "AWavFile=awavfile\n"
                                           "AExeFile=aexefile\n"
                                           "ACloseInfo=acloseinfo\n");

    DeleteSection(path, alarm);
    QCOMPARE(readWholeFile(path), clocks);
    QCOMPARE(ReadSetting(path, alarm, QStringLiteral("ADays")), QStringLiteral("unknown"));
}

enum class Obstacle
{
    ReadOnlyFile,
    UnreadableFile,
    ReadOnlyFolder,
    FolderIsAFile,
    FileIsAFolder
};
Q_DECLARE_METATYPE(Obstacle)

void TestSettings::unwritable_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<Call>("call");

    const std::pair<const char *, Obstacle> obstacles[] = {
        {"read-only file", Obstacle::ReadOnlyFile},
        {"unreadable file", Obstacle::UnreadableFile},
        {"read-only folder", Obstacle::ReadOnlyFolder},
        {"folder is a file", Obstacle::FolderIsAFile},
        {"file is a folder", Obstacle::FileIsAFolder},
    };
    for (const auto &[name, obstacle] : obstacles) {
        QTest::addRow("%s, write", name) << obstacle << Call::Write;
        QTest::addRow("%s, delete", name) << obstacle << Call::Delete;
    }
}

// A file or folder that cannot be written is left as it was, and nothing fails loudly.
// Permissions do not stop root, so some rows are skipped when the tests run as root.
void TestSettings::unwritable()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(Call, call);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray content = "[User Clock]\nClock1=old\n[Alarm1]\nATime=07:00\n";
    const QString folder = dir.filePath(QStringLiteral("horavia"));
    const QString path = folder + QStringLiteral("/Horavia.ini");
    QString kept = path;      // the file whose content must survive
    QString watched = folder; // the folder where no file may appear or vanish
    // Gives back the permissions taken away below, so that the folder can be read and removed.
    const auto restorePermissions = [&] {
        if (QFileInfo(folder).isDir())
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QFileInfo(path).isFile())
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    };
    auto restoreOnExit = qScopeGuard(restorePermissions);

    switch (obstacle) {
    case Obstacle::ReadOnlyFile:
    case Obstacle::UnreadableFile:
    case Obstacle::ReadOnlyFolder:
        QVERIFY(QDir().mkpath(folder));
        writeWholeFile(path, content);
        if (obstacle == Obstacle::ReadOnlyFile) {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
            if (QFileInfo(path).isWritable())
                QSKIP("permissions do not stop this user (root) from writing");
        } else if (obstacle == Obstacle::UnreadableFile) {
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
            if (QFileInfo(path).isReadable())
                QSKIP("permissions do not stop this user (root) from reading");
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            if (QFileInfo(folder).isWritable())
                QSKIP("permissions do not stop this user (root) from writing");
        }
        break;
    case Obstacle::FolderIsAFile:
        writeWholeFile(folder, content);
        kept = folder;
        watched = dir.path();
        break;
    case Obstacle::FileIsAFolder:
        QVERIFY(QDir().mkpath(path));
        kept = path + QStringLiteral("/inside");
        writeWholeFile(kept, content);
        break;
    }
    const QStringList entriesBefore = folderEntries(watched);

    if (call == Call::Write)
        WriteSetting(path, QStringLiteral("User Clock"), QStringLiteral("Clock1"),
                     QStringLiteral("new"));
    else
        DeleteSection(path, QStringLiteral("Alarm1"));

    // What cannot be read reads as not set.
    const bool readable =
        obstacle == Obstacle::ReadOnlyFile || obstacle == Obstacle::ReadOnlyFolder;
    QCOMPARE(ReadSetting(path, QStringLiteral("User Clock"), QStringLiteral("Clock1")),
             readable ? QStringLiteral("old") : QStringLiteral("unknown"));

    restorePermissions();
    QCOMPARE(readWholeFile(kept), content);
    QCOMPARE(folderEntries(watched), entriesBefore);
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
    QTest::newRow("0600, delete") << int(ownerOnly.toInt()) << Call::Delete;
    QTest::newRow("0664, delete") << int(groupWrites.toInt()) << Call::Delete;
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

    if (call == Call::Write)
        WriteSetting(path, QStringLiteral("User Clock"), QStringLiteral("Clock1"),
                     QStringLiteral("new"));
    else
        DeleteSection(path, QStringLiteral("Alarm1"));

    QVERIFY(readWholeFile(path) != "[User Clock]\nClock1=old\n[Alarm1]\nATime=07:00\n");
    QCOMPARE(QFileInfo(path).permissions() & PermissionBits, permissions);
}

// A writer killed at any moment leaves either the old file or the new one, whole. The child
// rewrites a large file again and again until it is killed; each round kills it later.
void TestSettings::killedWriteLeavesWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Horavia.ini"));
    const QByteArray comment = "; " + QByteArray(98, 'c') + '\n';
    const QByteArray head = "[Notes]\n" + comment.repeated(20000) + "[User Clock]\n";
    const QByteArray tail = "[Other]\n" + comment.repeated(20000);
    writeWholeFile(path, head + "Clock1=start\n" + tail);
    const QRegularExpression wholeEntry(QStringLiteral("^Clock1=(start|\\d+)\n$"));

    for (int round = 0; round < 3; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(WriteUntilKilled), path});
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
        QVERIFY2(wholeEntry.match(QString::fromUtf8(middle)).hasMatch(), middle.constData());
    }
}

void TestSettings::writeCutShortLeavesOldFile_data()
{
    QTest::addColumn<bool>("killed");

    QTest::newRow("writer killed") << true;
    QTest::newRow("write fails") << false;
}

// The child may write only 100 bytes to any file; the new content is larger. Past the limit it
// is killed (SIGXFSZ), or, with that signal ignored, its writes fail as on a full disk.
// Either way the old file stays as it was.
void TestSettings::writeCutShortLeavesOldFile()
{
    QFETCH(bool, killed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Horavia.ini"));
    const QByteArray old =
        "[Notes]\n" + QByteArray("; note\n").repeated(40) + "[User Clock]\nClock1=old\n";
    writeWholeFile(path, old);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(WriteOverSizeLimit), path,
                 killed ? QStringLiteral("killed") : QStringLiteral("fails")});
    QVERIFY(child.waitForFinished(30000));
    if (killed) {
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
    QVERIFY(readWholeFile(path) == old);
    if (!killed)
        QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("Horavia.ini")});
}

void TestSettings::settingsPath_data()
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
void TestSettings::settingsPath()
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
    QCOMPARE(SettingsPath(), expected);

    QCOMPARE(ReadSetting(SettingsPath(), QStringLiteral("User Clock"), QStringLiteral("Clock1")),
             QStringLiteral("unknown"));
    DeleteSection(SettingsPath(), QStringLiteral("Alarm1"));
    QCOMPARE(folderEntries(home.path()), QStringList());
    QCOMPARE(folderEntries(config.path()), QStringList());

    WriteSetting(SettingsPath(), QStringLiteral("User Clock"), QStringLiteral("Clock1"),
                 QStringLiteral("+01:00Paris"));
    QCOMPARE(readWholeFile(expected), QByteArray("[User Clock]\nClock1=+01:00Paris\n"));
}

// Horavia.ini beside the program makes a portable installation.
void TestSettings::settingsPathPortable()
{
    const QString portable =
        QCoreApplication::applicationDirPath() + QStringLiteral("/Horavia.ini");
    QVERIFY2(!QFileInfo::exists(portable), "remove the Horavia.ini left beside the test program");
    writeWholeFile(portable, "");
    auto remove = qScopeGuard([&] { QFile::remove(portable); });
    if (!QFileInfo::exists(portable))
        QSKIP("the test program's folder cannot be written");
    QCOMPARE(SettingsPath(), portable);
}

void TestSettings::settingsPathWithoutApplication()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(PrintSettingsPath)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()),
             config.path() + QStringLiteral("/horavia/Horavia.ini"));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], WriteUntilKilled) == 0) {
        const QString path = QFile::decodeName(argv[2]);
        for (int i = 0; i < 1000; ++i) {
            WriteSetting(path, QStringLiteral("User Clock"), QStringLiteral("Clock1"),
                         QString::number(i));
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], WriteOverSizeLimit) == 0)
        return writeOverSizeLimit(QFile::decodeName(argv[2]), std::strcmp(argv[3], "killed") == 0);
    if (argc == 2 && std::strcmp(argv[1], PrintSettingsPath) == 0) {
        // No application object exists here.
        std::fputs(SettingsPath().toLocal8Bit().constData(), stdout);
        return 0;
    }

    QCoreApplication app(argc, argv);
    TestSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Settings.moc"

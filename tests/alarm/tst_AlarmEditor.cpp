// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmEditor.h"

#include "alarm/AlarmStore.h"
#include "alarm/FileChooser.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FakeFileChooser final : public FileChooser
{
public:
    void chooseFile(QWidget *, Kind kind, std::function<void(const QString &)> chosen) override
    {
        asked.append(kind);
        if (answer)
            chosen(*answer);
    }
    QList<Kind> asked;
    std::optional<QString> answer; // none: the user cancels
};

const QStringList DayBoxes = {"sundayBox",   "mondayBox", "tuesdayBox", "wednesdayBox",
                              "thursdayBox", "fridayBox", "saturdayBox"};

const QStringList StoredKeys = {"ADays", "AMessage", "AWavFile", "AExeFile", "ACloseInfo"};

} // namespace

Q_DECLARE_METATYPE(Alarm)

// The editor on its own: it shows an alarm and hands back what the user made of it. The
// tables give alarms in their stored form, turned into values by the real store.
class TestAlarmEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void newAlarmStartsCleared();
    void newAlarm_data();
    void newAlarm();
    void storedAlarmReopens_data();
    void storedAlarmReopens();
    void everyDayIgnoresClearedBoxes();
    void editingKeepsTheStoredDate();
    void longMessageComesBackWhole();
    void optionRules();
    void switchingOptionsKeepsPaths();
    void browse_data();
    void browse();
    void browsedProgramIsQuoted_data();
    void browsedProgramIsQuoted();
    void repeatSound();
    void okAndDeleteLeaveClosingToTheOwner();
    void closeHandsBackNothing();

private:
    AlarmEditor *openEditor(const std::optional<Alarm> &alarm = std::nullopt);
    template <typename T> T *control(const char *name) const
    {
        T *found = m_editor->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString dayBoxes() const;
    // The alarm that a section with these keys reads as (ADays ... ACloseInfo).
    Alarm storedAlarm(const QString &time, const QStringList &stored);
    // The keys ADays ... ACloseInfo as the store writes the alarm.
    QStringList storedForm(const Alarm &alarm);
    // Clicks OK and returns the alarm the editor asked to save.
    Alarm save();

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsFile> m_settings;
    FakeFileChooser m_files;
    std::unique_ptr<AlarmEditor> m_editor;
    const QDateTime m_now{QDate(2026, 1, 5), QTime(7, 30, 15), Qt::UTC};
};

void TestAlarmEditor::init()
{
    QVERIFY(m_folder.isValid());
    m_settings = std::make_unique<SettingsFile>(m_folder.filePath(QStringLiteral("Horavia.ini")));
    QFile::remove(m_settings->path());
    m_files.asked.clear();
    m_files.answer.reset();
}

void TestAlarmEditor::cleanup()
{
    m_editor.reset();
}

AlarmEditor *TestAlarmEditor::openEditor(const std::optional<Alarm> &alarm)
{
    m_editor = std::make_unique<AlarmEditor>(alarm, m_now, m_files);
    m_editor->show();
    return m_editor.get();
}

QString TestAlarmEditor::dayBoxes() const
{
    QString boxes;
    for (const QString &day : DayBoxes)
        boxes += m_editor->findChild<QCheckBox *>(day)->isChecked() ? QLatin1Char('1')
                                                                    : QLatin1Char('0');
    return boxes;
}

Alarm TestAlarmEditor::storedAlarm(const QString &time, const QStringList &stored)
{
    QList<SettingsEntry> entries{{QStringLiteral("ATime"), time}};
    for (qsizetype i = 0; i < StoredKeys.size(); ++i)
        entries.append({StoredKeys[i], stored[i]});
    QFile::remove(m_settings->path());
    [&] { QVERIFY(m_settings->write(QStringLiteral("Alarm7"), entries)); }();
    return AlarmStore(*m_settings).read(7).value();
}

QStringList TestAlarmEditor::storedForm(const Alarm &alarm)
{
    QFile::remove(m_settings->path());
    AlarmStore(*m_settings).write(1, alarm);
    const SettingsSnapshot settings = m_settings->read();
    QStringList values;
    for (const QString &key : StoredKeys)
        values << settings.value(QStringLiteral("Alarm1"), key).value_or(QStringLiteral("-"));
    return values;
}

Alarm TestAlarmEditor::save()
{
    QSignalSpy saved(m_editor.get(), &AlarmEditor::saveRequested);
    control<QPushButton>("okButton")->click();
    if (saved.size() != 1)
        qFatal("OK asked %d times to save", int(saved.size()));
    return saved.first().first().value<Alarm>();
}

void TestAlarmEditor::layout()
{
    openEditor();
    QCOMPARE(m_editor->windowTitle(), QStringLiteral(" Alarm"));
    // The desktop's font; a size that the content sets and the user cannot change.
    QCOMPARE(m_editor->font(), QApplication::font());
    QCOMPARE(m_editor->minimumSize(), m_editor->maximumSize());
    QVERIFY(!m_editor->isModal());

    const QList<std::pair<const char *, const char *>> captions = {
        {"timeGroup", "Set Time And Day"}, {"dayGroup", "Select Day"}, {"eventGroup", "Event"},
        {"moreEventGroup", "More Event"},  {"soundFrame", ""},         {"programFrame", ""}};
    for (const auto &[name, title] : captions)
        QCOMPARE(control<QGroupBox>(name)->title(), QString::fromUtf8(title));
    const QList<std::pair<const char *, const char *>> texts = {
        {"todayOnlyOption", "Today Only"},
        {"everyDayOption", "Every Day"},
        {"selectedDaysOption", "Selected Days"},
        {"soundBox", "Audible Alarm"},
        {"defaultSoundOption", "System Sound (Default)"},
        {"soundFileOption", "Wav File"},
        {"programBox", "Run Program "},
        {"shutdownBox", "Close Computer"},
        {"soundFileBrowseButton", "Browse"},
        {"programBrowseButton", "Browse"},
        {"okButton", "OK"},
        {"deleteButton", "Delete"},
        {"closeButton", "Close"}};
    // As shown, without the marks of their Alt letters.
    const auto shown = [](QString text) { return text.remove(QLatin1Char('&')); };
    for (const auto &[name, text] : texts)
        QCOMPARE(shown(control<QAbstractButton>(name)->text()), QString::fromUtf8(text));
    QCOMPARE(shown(control<QLabel>("timeLabel")->text()), QStringLiteral("Time"));
    QCOMPARE(shown(control<QLabel>("messageLabel")->text()), QStringLiteral("Message"));
    QCOMPARE(shown(control<QLabel>("programLabel")->text()), QStringLiteral("Exe File"));
    const QStringList dayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (qsizetype day = 0; day < 7; ++day)
        QCOMPARE(m_editor->findChild<QCheckBox *>(DayBoxes[day])->text(), dayNames[day]);

    // The picker shows date and time to the second.
    const QDateTimeEdit *picker = control<QDateTimeEdit>("timeEdit");
    QVERIFY(picker->displayedSections() & QDateTimeEdit::YearSection);
    QVERIFY(picker->displayedSections() & QDateTimeEdit::SecondSection);
    QVERIFY(picker->displayFormat().contains(QStringLiteral("yyyy")));

    // The two option groups work apart.
    control<QRadioButton>("everyDayOption")->click();
    control<QCheckBox>("soundBox")->click();
    control<QRadioButton>("soundFileOption")->click();
    QVERIFY(control<QRadioButton>("everyDayOption")->isChecked());
    QVERIFY(control<QRadioButton>("soundFileOption")->isChecked());
}

void TestAlarmEditor::newAlarmStartsCleared()
{
    openEditor();
    QCOMPARE(control<QDateTimeEdit>("timeEdit")->dateTime(), m_now);
    QVERIFY(control<QRadioButton>("todayOnlyOption")->isChecked());
    QVERIFY(!control<QGroupBox>("dayGroup")->isEnabled());
    QCOMPARE(dayBoxes(), QStringLiteral("0000000"));
    QVERIFY(control<QPlainTextEdit>("messageEdit")->toPlainText().isEmpty());
    QVERIFY(!control<QCheckBox>("soundBox")->isChecked());
    QVERIFY(control<QRadioButton>("defaultSoundOption")->isChecked());
    for (const char *off :
         {"defaultSoundOption", "soundFileOption", "soundFileEdit", "soundFileBrowseButton",
          "programLabel", "programEdit", "programBrowseButton", "deleteButton"})
        QVERIFY2(!control<QWidget>(off)->isEnabled(), off);
    QVERIFY(!control<QCheckBox>("programBox")->isChecked());
    QVERIFY(!control<QCheckBox>("shutdownBox")->isChecked());
    QVERIFY(control<QCheckBox>("programBox")->isEnabled());
}

void TestAlarmEditor::newAlarm_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("soundFile");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("expected"); // ADays, AMessage, AWavFile, AExeFile, ACloseInfo

    const QStringList none;
    QTest::newRow("untouched") << none << ""
                               << ""
                               << "" << QStringList{"100000000", "0", "0", "0", "0"};
    QTest::newRow("Mon+Fri") << QStringList{"selectedDaysOption", "mondayBox", "fridayBox"} << ""
                             << ""
                             << "" << QStringList{"001000100", "0", "0", "0", "0"};
    QTest::newRow("selected, no day") << QStringList{"selectedDaysOption"} << ""
                                      << ""
                                      << "" << QStringList{"000000000", "0", "0", "0", "0"};
    QTest::newRow("selected, all seven") << (QStringList{"selectedDaysOption"} + DayBoxes) << ""
                                         << ""
                                         << "" << QStringList{"011111110", "0", "0", "0", "0"};
    QTest::newRow("every day, two boxes cleared")
        << QStringList{"everyDayOption", "sundayBox", "wednesdayBox"} << ""
        << ""
        << "" << QStringList{"011111111", "0", "0", "0", "0"};
    QTest::newRow("default sound") << QStringList{"soundBox"} << ""
                                   << ""
                                   << "" << QStringList{"100000000", "0", "1", "0", "0"};
    QTest::newRow("wav file, empty path") << QStringList{"soundBox", "soundFileOption"} << ""
                                          << ""
                                          << "" << QStringList{"100000000", "0", "1", "0", "0"};
    QTest::newRow("wav file") << QStringList{"soundBox", "soundFileOption"} << ""
                              << "/home/u/bell.wav"
                              << "" << QStringList{"100000000", "0", "1/home/u/bell.wav", "0", "0"};
    QTest::newRow("wav path typed, default sound chosen")
        << QStringList{"soundBox", "soundFileOption", "defaultSoundOption"} << ""
        << "/home/u/bell.wav"
        << "" << QStringList{"100000000", "0", "1", "0", "0"};
    QTest::newRow("sound ticked and cleared again")
        << QStringList{"soundBox", "soundFileOption", "soundBox"} << ""
        << "/home/u/bell.wav"
        << "" << QStringList{"100000000", "0", "0", "0", "0"};
    QTest::newRow("run program, empty path") << QStringList{"programBox"} << ""
                                             << ""
                                             << "" << QStringList{"100000000", "0", "0", "0", "0"};
    QTest::newRow("run program") << QStringList{"programBox"} << ""
                                 << ""
                                 << "xdg-open '/home/u/My Notes.txt'"
                                 << QStringList{"100000000", "0", "0",
                                                "1xdg-open '/home/u/My Notes.txt'", "0"};
    QTest::newRow("program typed, box cleared")
        << QStringList{"programBox", "programBox"} << ""
        << ""
        << "/usr/bin/true" << QStringList{"100000000", "0", "0", "0", "0"};
    QTest::newRow("close computer") << QStringList{"shutdownBox"} << ""
                                    << ""
                                    << "" << QStringList{"100000000", "0", "0", "0", "1"};
    QTest::newRow("message of two lines")
        << none << "Tea\nin the garden"
        << ""
        << "" << QStringList{"100000000", "Tea\\nin the garden", "0", "0", "0"};
    QTest::newRow("message 0") << none << "0"
                               << ""
                               << "" << QStringList{"100000000", "0", "0", "0", "0"};
}

void TestAlarmEditor::newAlarm()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, message);
    QFETCH(QString, soundFile);
    QFETCH(QString, program);
    QFETCH(QStringList, expected);

    openEditor();
    // Typed first: a disabled text box keeps what was typed before it was disabled.
    control<QLineEdit>("soundFileEdit")->setText(soundFile);
    control<QLineEdit>("programEdit")->setText(program);
    control<QPlainTextEdit>("messageEdit")->setPlainText(message);
    for (const QString &name : clicks)
        m_editor->findChild<QAbstractButton *>(name)->click();

    const Alarm alarm = save();
    QCOMPARE(alarm.time, QStringLiteral("2026-01-05 07:30:15"));
    QCOMPARE(storedForm(alarm), expected);
    QCOMPARE(m_editor->editedAlarm(), alarm);
}

void TestAlarmEditor::storedAlarmReopens_data()
{
    QTest::addColumn<QStringList>("stored"); // ADays, AMessage, AWavFile, AExeFile, ACloseInfo
    // What the editor shows.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("boxes");      // Sun..Sat
    QTest::addColumn<QString>("shownText");  // the message box
    QTest::addColumn<QString>("soundShown"); // "off", "default" or the sound file
    QTest::addColumn<QString>("exeShown");   // "off" or the command line
    QTest::addColumn<bool>("closeShown");
    // What OK hands back without any change by the user, in its stored form.
    QTest::addColumn<QStringList>("after");

    const QStringList todayOnly{"100000000", "0", "0", "0", "0"};
    QTest::newRow("today only") << todayOnly << "todayOnlyOption"
                                << "0000000"
                                << ""
                                << "off"
                                << "off" << false << todayOnly;
    const QStringList everyDay{"011111111", "Tea", "1", "0", "1"};
    QTest::newRow("every day") << everyDay << "everyDayOption"
                               << "1111111"
                               << "Tea"
                               << "default"
                               << "off" << true << everyDay;
    const QStringList monFri{"001000100", "a\\nb", "1/tmp/bell.wav", "1/usr/bin/true", "0"};
    QTest::newRow("Mon+Fri") << monFri << "selectedDaysOption"
                             << "0100010"
                             << "a\nb"
                             << "/tmp/bell.wav"
                             << "/usr/bin/true" << false << monFri;
    QTest::newRow("short sound file")
        << QStringList{"011111111", "0", "1C:\\a", "0", "0"} << "everyDayOption"
        << "1111111"
        << ""
        << "default"
        << "off" << false << QStringList{"011111111", "0", "1", "0", "0"};
    const QStringList sixCharacters{"011111111", "0", "1a.wav", "0", "0"};
    QTest::newRow("six-character sound value") << sixCharacters << "everyDayOption"
                                               << "1111111"
                                               << ""
                                               << "a.wav"
                                               << "off" << false << sixCharacters;
    QTest::newRow("a 2 in the mask")
        << QStringList{"002100000", "0", "0", "0", "0"} << "selectedDaysOption"
        << "0010000"
        << ""
        << "off"
        << "off" << false << QStringList{"000100000", "0", "0", "0", "0"};
    QTest::newRow("keys reading unknown")
        << QStringList{"100000000", "unknown", "unknown", "unknown", "unknown"} << "todayOnlyOption"
        << "0000000"
        << ""
        << "off"
        << "off" << false << todayOnly;
}

void TestAlarmEditor::storedAlarmReopens()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, option);
    QFETCH(QString, boxes);
    QFETCH(QString, shownText);
    QFETCH(QString, soundShown);
    QFETCH(QString, exeShown);
    QFETCH(bool, closeShown);
    QFETCH(QStringList, after);

    const Alarm alarm = storedAlarm(QStringLiteral("2025-12-24 18:00:05"), stored);
    openEditor(alarm);

    QCOMPARE(control<QDateTimeEdit>("timeEdit")->dateTime(),
             QDateTime(QDate(2025, 12, 24), QTime(18, 0, 5), Qt::UTC));
    QVERIFY(m_editor->findChild<QRadioButton *>(option)->isChecked());
    QCOMPARE(dayBoxes(), boxes);
    QCOMPARE(control<QGroupBox>("dayGroup")->isEnabled(), option != "todayOnlyOption");
    QCOMPARE(control<QPlainTextEdit>("messageEdit")->toPlainText(), shownText);

    const bool audible = soundShown != QStringLiteral("off");
    const bool soundFile = audible && soundShown != QStringLiteral("default");
    QCOMPARE(control<QCheckBox>("soundBox")->isChecked(), audible);
    QCOMPARE(control<QRadioButton>("defaultSoundOption")->isEnabled(), audible);
    QCOMPARE(control<QRadioButton>("soundFileOption")->isChecked(), soundFile);
    QCOMPARE(control<QLineEdit>("soundFileEdit")->isEnabled(), soundFile);
    QCOMPARE(control<QPushButton>("soundFileBrowseButton")->isEnabled(), soundFile);
    QCOMPARE(control<QLineEdit>("soundFileEdit")->text(), soundFile ? soundShown : QString());

    const bool runs = exeShown != QStringLiteral("off");
    QCOMPARE(control<QCheckBox>("programBox")->isChecked(), runs);
    QCOMPARE(control<QLineEdit>("programEdit")->isEnabled(), runs);
    QCOMPARE(control<QLineEdit>("programEdit")->text(), runs ? exeShown : QString());
    QCOMPARE(control<QCheckBox>("shutdownBox")->isChecked(), closeShown);
    QVERIFY(control<QPushButton>("deleteButton")->isEnabled());

    const Alarm saved = save();
    QCOMPARE(saved.time, alarm.time);
    QCOMPARE(storedForm(saved), after);
}

void TestAlarmEditor::everyDayIgnoresClearedBoxes()
{
    openEditor(
        storedAlarm(QStringLiteral("2026-01-05 06:00:00"), {EveryDayMask, "0", "0", "0", "0"}));
    QCOMPARE(dayBoxes(), QStringLiteral("1111111"));
    for (const char *day : {"sundayBox", "tuesdayBox", "saturdayBox"}) {
        QVERIFY(control<QCheckBox>(day)->isEnabled());
        control<QCheckBox>(day)->click();
    }
    QCOMPARE(dayBoxes(), QStringLiteral("0101110"));
    QCOMPARE(save().days, EveryDayMask);
}

void TestAlarmEditor::editingKeepsTheStoredDate()
{
    // An old value in the locale's format comes back in the fixed one.
    openEditor(
        storedAlarm(QStringLiteral("24/12/2025 18:00:05"), {TodayOnlyMask, "0", "0", "0", "0"}));
    QDateTimeEdit *picker = control<QDateTimeEdit>("timeEdit");
    QCOMPARE(picker->date(), QDate(2025, 12, 24));
    picker->setTime(QTime(18, 30, 0));
    QCOMPARE(save().time, QStringLiteral("2025-12-24 18:30:00"));
}

void TestAlarmEditor::longMessageComesBackWhole()
{
    // Far beyond what a settings read once returned; OK without a change keeps every character.
    QString message;
    for (int line = 0; line < 200; ++line)
        message +=
            QStringLiteral("Line %1 with a back\\slash and é ümlauts, on and on\n").arg(line);
    const Alarm alarm = storedAlarm(QStringLiteral("2026-01-05 06:00:00"),
                                    {EveryDayMask, encodeAlarmMessage(message), "1", "0", "0"});
    QCOMPARE(alarm.message, message);
    openEditor(alarm);
    QCOMPARE(save(), alarm);
}

void TestAlarmEditor::optionRules()
{
    openEditor();
    auto *dayGroup = control<QGroupBox>("dayGroup");

    control<QRadioButton>("everyDayOption")->click();
    QVERIFY(dayGroup->isEnabled());
    QCOMPARE(dayBoxes(), QStringLiteral("1111111"));
    control<QRadioButton>("selectedDaysOption")->click();
    QCOMPARE(dayBoxes(), QStringLiteral("0000000"));
    QVERIFY(control<QCheckBox>("wednesdayBox")->isEnabled());
    control<QCheckBox>("wednesdayBox")->click();
    control<QRadioButton>("todayOnlyOption")->click();
    QCOMPARE(dayBoxes(), QStringLiteral("0000000"));
    QVERIFY(!dayGroup->isEnabled());
    QVERIFY(!control<QCheckBox>("wednesdayBox")->isEnabled());

    auto *sound = control<QCheckBox>("soundBox");
    sound->click();
    QVERIFY(control<QRadioButton>("defaultSoundOption")->isEnabled());
    QVERIFY(control<QRadioButton>("soundFileOption")->isEnabled());
    QVERIFY(!control<QLineEdit>("soundFileEdit")->isEnabled());
    control<QRadioButton>("soundFileOption")->click();
    QVERIFY(control<QLineEdit>("soundFileEdit")->isEnabled());
    QVERIFY(control<QPushButton>("soundFileBrowseButton")->isEnabled());
    sound->click();
    QVERIFY(control<QRadioButton>("defaultSoundOption")->isChecked());
    for (const char *off :
         {"defaultSoundOption", "soundFileOption", "soundFileEdit", "soundFileBrowseButton"})
        QVERIFY2(!control<QWidget>(off)->isEnabled(), off);
    sound->click();
    QVERIFY(control<QRadioButton>("defaultSoundOption")->isChecked());
    QVERIFY(!control<QLineEdit>("soundFileEdit")->isEnabled());

    control<QCheckBox>("programBox")->click();
    for (const char *on : {"programLabel", "programEdit", "programBrowseButton"})
        QVERIFY2(control<QWidget>(on)->isEnabled(), on);
    control<QCheckBox>("programBox")->click();
    for (const char *off : {"programLabel", "programEdit", "programBrowseButton"})
        QVERIFY2(!control<QWidget>(off)->isEnabled(), off);
}

void TestAlarmEditor::switchingOptionsKeepsPaths()
{
    openEditor();
    control<QCheckBox>("soundBox")->click();
    control<QRadioButton>("soundFileOption")->click();
    control<QLineEdit>("soundFileEdit")->setText(QStringLiteral("/tmp/a.wav"));
    control<QRadioButton>("defaultSoundOption")->click();
    control<QCheckBox>("soundBox")->click();
    control<QCheckBox>("programBox")->click();
    control<QLineEdit>("programEdit")->setText(QStringLiteral("/usr/bin/true"));
    control<QCheckBox>("programBox")->click();
    QCOMPARE(control<QLineEdit>("soundFileEdit")->text(), QStringLiteral("/tmp/a.wav"));
    QCOMPARE(control<QLineEdit>("programEdit")->text(), QStringLiteral("/usr/bin/true"));
}

void TestAlarmEditor::browse_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<FileChooser::Kind>("kind");

    QTest::newRow("sound") << "soundFileBrowseButton"
                           << "soundFileEdit" << FileChooser::Kind::Sound;
    QTest::newRow("program") << "programBrowseButton"
                             << "programEdit" << FileChooser::Kind::Program;
}

void TestAlarmEditor::browse()
{
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(FileChooser::Kind, kind);

    openEditor();
    control<QCheckBox>("soundBox")->click();
    control<QRadioButton>("soundFileOption")->click();
    control<QCheckBox>("programBox")->click();
    auto *path = m_editor->findChild<QLineEdit *>(box);
    path->setText(QStringLiteral("/before"));

    m_files.answer = QStringLiteral("/home/u/Sounds/gong.wav");
    m_editor->findChild<QPushButton *>(button)->click();
    QCOMPARE(m_files.asked, QList<FileChooser::Kind>{kind});
    QCOMPARE(path->text(), QStringLiteral("/home/u/Sounds/gong.wav"));

    // A cancelled dialog leaves the box as it was.
    m_files.answer.reset();
    m_editor->findChild<QPushButton *>(button)->click();
    QCOMPARE(m_files.asked.size(), 2);
    QCOMPARE(path->text(), QStringLiteral("/home/u/Sounds/gong.wav"));
}

void TestAlarmEditor::browsedProgramIsQuoted_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "/usr/bin/wake"
                           << "/usr/bin/wake";
    QTest::newRow("blanks") << "/home/u/My Tools/wake up"
                            << "'/home/u/My Tools/wake up'";
    QTest::newRow("single quote") << "/home/u/it's"
                                  << "'/home/u/it'\\''s'";
}

void TestAlarmEditor::browsedProgramIsQuoted()
{
    QFETCH(QString, picked);
    QFETCH(QString, shown);
    openEditor();
    control<QCheckBox>("programBox")->click();
    m_files.answer = picked;
    control<QPushButton>("programBrowseButton")->click();
    QCOMPARE(control<QLineEdit>("programEdit")->text(), shown);
    QCOMPARE(save().commandLine, shown);
}

void TestAlarmEditor::repeatSound()
{
    // A new alarm repeats; a stored one shows what it holds, and OK saves the box as ticked
    // and the alarm not snoozed.
    openEditor();
    QVERIFY(control<QCheckBox>("repeatSoundBox")->isChecked());
    QVERIFY(save().repeatsSound);

    for (const bool repeats : {false, true}) {
        Alarm stored;
        stored.time = QStringLiteral("2026-01-05 07:00:00");
        stored.days = EveryDayMask;
        stored.repeatsSound = repeats;
        stored.snoozedUntil = QDateTime(QDate(2026, 1, 5), QTime(7, 10), Qt::UTC);
        openEditor(stored);
        QCOMPARE(control<QCheckBox>("repeatSoundBox")->isChecked(), repeats);
        control<QCheckBox>("repeatSoundBox")->click();
        const Alarm saved = save();
        QCOMPARE(saved.repeatsSound, !repeats);
        QVERIFY(!saved.snoozedUntil);
    }
}

void TestAlarmEditor::okAndDeleteLeaveClosingToTheOwner()
{
    openEditor(
        storedAlarm(QStringLiteral("2026-01-05 06:00:00"), {EveryDayMask, "0", "0", "0", "0"}));
    QSignalSpy deleted(m_editor.get(), &AlarmEditor::deleteRequested);
    save();
    QVERIFY(m_editor->isVisible());
    control<QPushButton>("deleteButton")->click();
    QCOMPARE(deleted.size(), 1);
    QVERIFY(m_editor->isVisible());
}

void TestAlarmEditor::closeHandsBackNothing()
{
    const std::function<void(AlarmEditor *)> closings[] = {
        [this](AlarmEditor *) { control<QPushButton>("closeButton")->click(); },
        [](AlarmEditor *editor) { editor->close(); },
        [](AlarmEditor *editor) { QTest::keyClick(editor, Qt::Key_Escape); },
    };
    for (const auto &closeIt : closings) {
        openEditor(storedAlarm(QStringLiteral("2026-01-05 06:00:00"),
                               {EveryDayMask, "Tea", "1", "0", "0"}));
        QSignalSpy saved(m_editor.get(), &AlarmEditor::saveRequested);
        QSignalSpy deleted(m_editor.get(), &AlarmEditor::deleteRequested);
        control<QRadioButton>("todayOnlyOption")->click();
        closeIt(m_editor.get());
        QVERIFY(m_editor->isHidden());
        QCOMPARE(saved.size() + deleted.size(), 0);
    }
}

QTEST_MAIN(TestAlarmEditor)
#include "tst_AlarmEditor.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/Alarm.h"

#include "FakePlatform.h"
#include "TestFiles.h"
#include "alarm/AlarmMenu.h"
#include "alarm/AlarmState.h"
#include "alarm/FileChooser.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class FakeFileChooser final : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(QWidget *, const QStringList &filters) override
    {
        asked.append(filters);
        return answer;
    }
    QList<QStringList> asked;
    std::optional<QString> answer;
};

const QStringList DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

} // namespace

// The editor on its own, with the fake platform, a menu and a fake file dialog.
class TestAlarm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void newAlarmStartsCleared();
    void saveNewAlarm_data();
    void saveNewAlarm();
    void storedAlarmReopens_data();
    void storedAlarmReopens();
    void everyDayIgnoresClearedBoxes();
    void editingKeepsTheStoredDate();
    void savingAgainLeavesTheMenu();
    void optionRules();
    void switchingOptionsKeepsPaths();
    void browse_data();
    void browse();
    void closeWritesNothing();
    void deleteRemovesTheAlarm();
    void allSlotsInUse();
    void sectionWithoutAlarmOpensAsNew();

private:
    Alarm *openEditor();
    template <typename T> T *control(const char *name) const
    {
        T *found = m_editor->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString dayBoxes() const;
    void store(AlarmSlot slot, const AlarmRecord &record);

    FakePlatform m_fakes;
    Platform m_platform = m_fakes.platform();
    FakeFileChooser m_files;
    AlarmState m_state;
    std::unique_ptr<QMenu> m_menuWidget;
    std::unique_ptr<AlarmMenu> m_menu;
    std::unique_ptr<Alarm> m_editor;
};

void TestAlarm::init()
{
    QFile::remove(SettingsPath());
    m_fakes.clock.setLocal(2026, 1, 5, 7, 30, 15);
    m_fakes.messages.shown.clear();
    m_files.asked.clear();
    m_files.answer.reset();
    m_state = AlarmState();
    m_menuWidget = std::make_unique<QMenu>();
    m_menuWidget->addAction(QStringLiteral("New Alarm..."));
    m_menuWidget->addSeparator();
    m_menu = std::make_unique<AlarmMenu>(m_state, m_menuWidget.get());
}

void TestAlarm::cleanup()
{
    m_editor.reset();
    m_menu.reset();
    m_menuWidget.reset();
}

Alarm *TestAlarm::openEditor()
{
    m_editor = std::make_unique<Alarm>(m_state, *m_menu, m_platform, m_files);
    m_editor->show();
    return m_editor.get();
}

QString TestAlarm::dayBoxes() const
{
    QString boxes;
    for (const QString &day : DayNames)
        boxes += m_editor->findChild<QCheckBox *>(day)->isChecked() ? QLatin1Char('1')
                                                                    : QLatin1Char('0');
    return boxes;
}

void TestAlarm::store(AlarmSlot slot, const AlarmRecord &record)
{
    WriteAlarmRecord(SettingsPath(), AlarmSection(slot), record);
}

void TestAlarm::layout()
{
    openEditor();
    QCOMPARE(m_editor->windowTitle(), QStringLiteral(" Alarm"));
    QCOMPARE(m_editor->font().family(), QStringLiteral("Arial"));
    QCOMPARE(m_editor->font().pointSize(), 9);
    QCOMPARE(m_editor->minimumSize(), m_editor->maximumSize());

    const QList<std::pair<const char *, const char *>> captions = {{"Frame1", "Set Time And Day"},
                                                                   {"SelectDay", "Select Day"},
                                                                   {"Frame4", "Event"},
                                                                   {"Frame3", "More Event"},
                                                                   {"Frame6", ""},
                                                                   {"Frame5", ""}};
    for (const auto &[name, title] : captions)
        QCOMPARE(control<QGroupBox>(name)->title(), QString::fromUtf8(title));
    const QList<std::pair<const char *, const char *>> texts = {
        {"Today", "Today Only"},
        {"EveryDay", "Every Day"},
        {"SelectedDay", "Selected Days"},
        {"AlarmSound", "Audible Alarm"},
        {"SystemSound", "System Sound (Default)"},
        {"WavFile", "Wav File"},
        {"RunProgram", "Run Program "},
        {"CloseComputer", "Close Computer"},
        {"WavBrowse", "Browse"},
        {"ExeBrowse", "Browse"},
        {"OK", "OK"},
        {"Delete", "Delete"},
        {"Close", "Close"}};
    for (const auto &[name, text] : texts)
        QCOMPARE(control<QAbstractButton>(name)->text(), QString::fromUtf8(text));
    QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Time"));
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Message"));
    QCOMPARE(control<QLabel>("ExeFile")->text(), QStringLiteral("Exe File"));
    for (const QString &day : DayNames)
        QCOMPARE(m_editor->findChild<QCheckBox *>(day)->text(), day);

    // The picker shows date and time to the second.
    const QDateTimeEdit *picker = control<QDateTimeEdit>("DTPicker1");
    QVERIFY(picker->displayedSections() & QDateTimeEdit::YearSection);
    QVERIFY(picker->displayedSections() & QDateTimeEdit::SecondSection);
    QVERIFY(picker->displayFormat().contains(QStringLiteral("yyyy")));

    // The two option groups work apart.
    control<QRadioButton>("EveryDay")->click();
    control<QCheckBox>("AlarmSound")->click();
    control<QRadioButton>("WavFile")->click();
    QVERIFY(control<QRadioButton>("EveryDay")->isChecked());
    QVERIFY(control<QRadioButton>("WavFile")->isChecked());
}

void TestAlarm::newAlarmStartsCleared()
{
    openEditor();
    QCOMPARE(control<QDateTimeEdit>("DTPicker1")->dateTime(),
             QDateTime(QDate(2026, 1, 5), QTime(7, 30, 15), Qt::UTC));
    QVERIFY(control<QRadioButton>("Today")->isChecked());
    QVERIFY(!control<QGroupBox>("SelectDay")->isEnabled());
    QCOMPARE(dayBoxes(), QStringLiteral("0000000"));
    QVERIFY(control<QPlainTextEdit>("Message")->toPlainText().isEmpty());
    QVERIFY(!control<QCheckBox>("AlarmSound")->isChecked());
    QVERIFY(control<QRadioButton>("SystemSound")->isChecked());
    for (const char *off : {"SystemSound", "WavFile", "WavPath", "WavBrowse", "ExeFile", "ExePath",
                            "ExeBrowse", "Delete"})
        QVERIFY2(!control<QWidget>(off)->isEnabled(), off);
    QVERIFY(!control<QCheckBox>("RunProgram")->isChecked());
    QVERIFY(!control<QCheckBox>("CloseComputer")->isChecked());
    QVERIFY(control<QCheckBox>("RunProgram")->isEnabled());
    QVERIFY(!m_state.EditingExisting);
}

void TestAlarm::saveNewAlarm_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("wavPath");
    QTest::addColumn<QString>("exePath");
    QTest::addColumn<QStringList>("expected"); // ADays, AMessage, AWavFile, AExeFile, ACloseInfo

    QTest::newRow("untouched") << QStringList{} << ""
                               << ""
                               << "" << QStringList{"100000000", "0", "0", "0", "0"};
    QTest::newRow("Mon+Fri") << QStringList{"SelectedDay", "Mon", "Fri"} << ""
                             << ""
                             << "" << QStringList{"001000100", "0", "0", "0", "0"};
    QTest::newRow("selected, no day") << QStringList{"SelectedDay"} << ""
                                      << ""
                                      << "" << QStringList{"000000000", "0", "0", "0", "0"};
    QTest::newRow("selected, all seven")
        << QStringList{"SelectedDay", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"} << ""
        << ""
        << "" << QStringList{"011111110", "0", "0", "0", "0"};
    QTest::newRow("every day, two boxes cleared")
        << QStringList{"EveryDay", "Sun", "Wed"} << ""
        << ""
        << "" << QStringList{"011111111", "0", "0", "0", "0"};
    QTest::newRow("system sound") << QStringList{"AlarmSound"} << ""
                                  << ""
                                  << "" << QStringList{"100000000", "0", "1", "0", "0"};
    QTest::newRow("wav file, empty path") << QStringList{"AlarmSound", "WavFile"} << ""
                                          << ""
                                          << "" << QStringList{"100000000", "0", "1", "0", "0"};
    QTest::newRow("wav file") << QStringList{"AlarmSound", "WavFile"} << ""
                              << "/home/u/bell.wav"
                              << "" << QStringList{"100000000", "0", "1/home/u/bell.wav", "0", "0"};
    QTest::newRow("wav path typed, system sound chosen")
        << QStringList{"AlarmSound", "WavFile", "SystemSound"} << ""
        << "/home/u/bell.wav"
        << "" << QStringList{"100000000", "0", "1", "0", "0"};
    QTest::newRow("sound ticked and cleared again")
        << QStringList{"AlarmSound", "WavFile", "AlarmSound"} << ""
        << "/home/u/bell.wav"
        << "" << QStringList{"100000000", "0", "0", "0", "0"};
    QTest::newRow("run program, empty path") << QStringList{"RunProgram"} << ""
                                             << ""
                                             << "" << QStringList{"100000000", "0", "0", "0", "0"};
    QTest::newRow("run program") << QStringList{"RunProgram"} << ""
                                 << ""
                                 << "xdg-open '/home/u/My Notes.txt'"
                                 << QStringList{"100000000", "0", "0",
                                                "1xdg-open '/home/u/My Notes.txt'", "0"};
    QTest::newRow("program path typed, box cleared")
        << QStringList{"RunProgram", "RunProgram"} << ""
        << ""
        << "/usr/bin/true" << QStringList{"100000000", "0", "0", "0", "0"};
    QTest::newRow("close computer") << QStringList{"CloseComputer"} << ""
                                    << ""
                                    << "" << QStringList{"100000000", "0", "0", "0", "1"};
    QTest::newRow("message of two lines")
        << QStringList{} << "Tea\nin the garden"
        << ""
        << "" << QStringList{"100000000", "Tea\\nin the garden", "0", "0", "0"};
    QTest::newRow("message 0") << QStringList{} << "0"
                               << ""
                               << "" << QStringList{"100000000", "0", "0", "0", "0"};
}

void TestAlarm::saveNewAlarm()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, message);
    QFETCH(QString, wavPath);
    QFETCH(QString, exePath);
    QFETCH(QStringList, expected);

    openEditor();
    // Typed first: a disabled text box keeps what was typed before it was disabled.
    control<QLineEdit>("WavPath")->setText(wavPath);
    control<QLineEdit>("ExePath")->setText(exePath);
    control<QPlainTextEdit>("Message")->setPlainText(message);
    for (const QString &name : clicks)
        m_editor->findChild<QAbstractButton *>(name)->click();
    control<QPushButton>("OK")->click();

    QVERIFY(m_editor->isHidden());
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    const AlarmRecord stored = ReadAlarmRecord(SettingsPath(), QStringLiteral("Alarm1"));
    QCOMPARE(stored.ATime, QStringLiteral("2026-01-05 07:30:15"));
    QCOMPARE((QStringList{stored.ADays, stored.AMessage, stored.AWavFile, stored.AExeFile,
                          stored.ACloseInfo}),
             expected);
    QCOMPARE(m_state.NewAlarmSlot, std::optional<AlarmSlot>(1));
    QCOMPARE(m_state.EditedAlarm, stored);
    // A new alarm gets its menu entry at once.
    QCOMPARE(m_state.AlarmMenuCount, 1);
    QCOMPARE(m_menuWidget->actions().size(), 3);
}

void TestAlarm::storedAlarmReopens_data()
{
    QTest::addColumn<QStringList>("stored"); // ADays, AMessage, AWavFile, AExeFile, ACloseInfo
    // What the editor shows.
    QTest::addColumn<QString>("option");     // Today, EveryDay or SelectedDay
    QTest::addColumn<QString>("boxes");      // Sun..Sat
    QTest::addColumn<QString>("shownText");  // the message box
    QTest::addColumn<QString>("soundShown"); // "off", "system" or the wav path
    QTest::addColumn<QString>("exeShown");   // "off" or the path
    QTest::addColumn<bool>("closeShown");
    // What OK stores without any change by the user.
    QTest::addColumn<QStringList>("after");

    const QStringList todayOnly{"100000000", "0", "0", "0", "0"};
    QTest::newRow("today only") << todayOnly << "Today"
                                << "0000000"
                                << ""
                                << "off"
                                << "off" << false << todayOnly;
    const QStringList everyDay{"011111111", "Tea", "1", "0", "1"};
    QTest::newRow("every day") << everyDay << "EveryDay"
                               << "1111111"
                               << "Tea"
                               << "system"
                               << "off" << true << everyDay;
    const QStringList monFri{"001000100", "a\\nb", "1/tmp/bell.wav", "1/usr/bin/true", "0"};
    QTest::newRow("Mon+Fri") << monFri << "SelectedDay"
                             << "0100010"
                             << "a\nb"
                             << "/tmp/bell.wav"
                             << "/usr/bin/true" << false << monFri;
    QTest::newRow("short wav path")
        << QStringList{"011111111", "0", "1C:\\a", "0", "0"} << "EveryDay"
        << "1111111"
        << ""
        << "system"
        << "off" << false << QStringList{"011111111", "0", "1", "0", "0"};
    const QStringList sixCharacters{"011111111", "0", "1a.wav", "0", "0"};
    QTest::newRow("six-character wav value") << sixCharacters << "EveryDay"
                                             << "1111111"
                                             << ""
                                             << "a.wav"
                                             << "off" << false << sixCharacters;
    QTest::newRow("a 2 in the mask")
        << QStringList{"002100000", "0", "0", "0", "0"} << "SelectedDay"
        << "0010000"
        << ""
        << "off"
        << "off" << false << QStringList{"000100000", "0", "0", "0", "0"};
    QTest::newRow("record lacking keys")
        << QStringList{"100000000", "unknown", "unknown", "unknown", "unknown"} << "Today"
        << "0000000"
        << ""
        << "off"
        << "off" << false << todayOnly;
}

void TestAlarm::storedAlarmReopens()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, option);
    QFETCH(QString, boxes);
    QFETCH(QString, shownText);
    QFETCH(QString, soundShown);
    QFETCH(QString, exeShown);
    QFETCH(bool, closeShown);
    QFETCH(QStringList, after);

    const AlarmRecord record{QStringLiteral("2025-12-24 18:00:05"),
                             stored[0],
                             stored[1],
                             stored[2],
                             stored[3],
                             stored[4]};
    store(7, record);
    m_state.EditingExisting = true;
    m_state.CurrentAlarmSection = QStringLiteral("Alarm7");
    openEditor();

    QCOMPARE(m_state.EditedAlarm, record);
    QCOMPARE(control<QDateTimeEdit>("DTPicker1")->dateTime(),
             QDateTime(QDate(2025, 12, 24), QTime(18, 0, 5), Qt::UTC));
    QVERIFY(m_editor->findChild<QRadioButton *>(option)->isChecked());
    QCOMPARE(dayBoxes(), boxes);
    QCOMPARE(control<QGroupBox>("SelectDay")->isEnabled(), option != QStringLiteral("Today"));
    QCOMPARE(control<QPlainTextEdit>("Message")->toPlainText(), shownText);

    const bool audible = soundShown != QStringLiteral("off");
    const bool wavFile = audible && soundShown != QStringLiteral("system");
    QCOMPARE(control<QCheckBox>("AlarmSound")->isChecked(), audible);
    QCOMPARE(control<QRadioButton>("SystemSound")->isEnabled(), audible);
    QCOMPARE(control<QRadioButton>("WavFile")->isChecked(), wavFile);
    QCOMPARE(control<QLineEdit>("WavPath")->isEnabled(), wavFile);
    QCOMPARE(control<QPushButton>("WavBrowse")->isEnabled(), wavFile);
    QCOMPARE(control<QLineEdit>("WavPath")->text(), wavFile ? soundShown : QString());

    const bool runs = exeShown != QStringLiteral("off");
    QCOMPARE(control<QCheckBox>("RunProgram")->isChecked(), runs);
    QCOMPARE(control<QLineEdit>("ExePath")->isEnabled(), runs);
    QCOMPARE(control<QLineEdit>("ExePath")->text(), runs ? exeShown : QString());
    QCOMPARE(control<QCheckBox>("CloseComputer")->isChecked(), closeShown);
    QVERIFY(control<QPushButton>("Delete")->isEnabled());

    control<QPushButton>("OK")->click();
    const AlarmRecord saved = ReadAlarmRecord(SettingsPath(), QStringLiteral("Alarm7"));
    QCOMPARE(saved.ATime, record.ATime);
    QCOMPARE((QStringList{saved.ADays, saved.AMessage, saved.AWavFile, saved.AExeFile,
                          saved.ACloseInfo}),
             after);
    // Storing a stored alarm again leaves it in its slot.
    QVERIFY(!AlarmSlotInUse(SettingsPath(), 1));
}

void TestAlarm::everyDayIgnoresClearedBoxes()
{
    store(2, {QStringLiteral("2026-01-05 06:00:00"), EveryDayMask, "0", "0", "0", "0"});
    m_state.EditingExisting = true;
    m_state.CurrentAlarmSection = QStringLiteral("Alarm2");
    openEditor();
    QCOMPARE(dayBoxes(), QStringLiteral("1111111"));
    for (const char *day : {"Sun", "Tue", "Sat"}) {
        QVERIFY(control<QCheckBox>(day)->isEnabled());
        control<QCheckBox>(day)->click();
    }
    QCOMPARE(dayBoxes(), QStringLiteral("0101110"));
    control<QPushButton>("OK")->click();
    QCOMPARE(ReadSetting(SettingsPath(), QStringLiteral("Alarm2"), QStringLiteral("ADays")),
             EveryDayMask);
}

void TestAlarm::editingKeepsTheStoredDate()
{
    // An old value in the locale's format is stored back in the fixed one.
    store(4, {QStringLiteral("24/12/2025 18:00:05"), TodayOnlyMask, "0", "0", "0", "0"});
    m_state.EditingExisting = true;
    m_state.CurrentAlarmSection = QStringLiteral("Alarm4");
    openEditor();
    QDateTimeEdit *picker = control<QDateTimeEdit>("DTPicker1");
    QCOMPARE(picker->date(), QDate(2025, 12, 24));
    picker->setTime(QTime(18, 30, 0));
    control<QPushButton>("OK")->click();
    QCOMPARE(ReadSetting(SettingsPath(), QStringLiteral("Alarm4"), QStringLiteral("ATime")),
             QStringLiteral("2025-12-24 18:30:00"));
}

void TestAlarm::savingAgainLeavesTheMenu()
{
    store(3, {QStringLiteral("2026-01-05 06:00:00"), EveryDayMask, "0", "0", "0", "0"});
    m_menu->RebuildAlarmMenu();
    const QList<QAction *> before = m_menuWidget->actions();
    m_state.EditingExisting = true;
    m_state.CurrentAlarmSection = QStringLiteral("Alarm3");
    openEditor();
    control<QPushButton>("OK")->click();
    QCOMPARE(m_menuWidget->actions(), before);
}

void TestAlarm::optionRules()
{
    openEditor();
    auto *selectDay = control<QGroupBox>("SelectDay");

    control<QRadioButton>("EveryDay")->click();
    QVERIFY(selectDay->isEnabled());
    QCOMPARE(dayBoxes(), QStringLiteral("1111111"));
    control<QRadioButton>("SelectedDay")->click();
    QCOMPARE(dayBoxes(), QStringLiteral("0000000"));
    QVERIFY(control<QCheckBox>("Wed")->isEnabled());
    control<QCheckBox>("Wed")->click();
    control<QRadioButton>("Today")->click();
    QCOMPARE(dayBoxes(), QStringLiteral("0000000"));
    QVERIFY(!selectDay->isEnabled());
    QVERIFY(!control<QCheckBox>("Wed")->isEnabled());

    auto *sound = control<QCheckBox>("AlarmSound");
    sound->click();
    QVERIFY(control<QRadioButton>("SystemSound")->isEnabled());
    QVERIFY(control<QRadioButton>("WavFile")->isEnabled());
    QVERIFY(!control<QLineEdit>("WavPath")->isEnabled());
    control<QRadioButton>("WavFile")->click();
    QVERIFY(control<QLineEdit>("WavPath")->isEnabled());
    QVERIFY(control<QPushButton>("WavBrowse")->isEnabled());
    sound->click();
    QVERIFY(control<QRadioButton>("SystemSound")->isChecked());
    for (const char *off : {"SystemSound", "WavFile", "WavPath", "WavBrowse"})
        QVERIFY2(!control<QWidget>(off)->isEnabled(), off);
    sound->click();
    QVERIFY(control<QRadioButton>("SystemSound")->isChecked());
    QVERIFY(!control<QLineEdit>("WavPath")->isEnabled());

    control<QCheckBox>("RunProgram")->click();
    for (const char *on : {"ExeFile", "ExePath", "ExeBrowse"})
        QVERIFY2(control<QWidget>(on)->isEnabled(), on);
    control<QCheckBox>("RunProgram")->click();
    for (const char *off : {"ExeFile", "ExePath", "ExeBrowse"})
        QVERIFY2(!control<QWidget>(off)->isEnabled(), off);
}

void TestAlarm::switchingOptionsKeepsPaths()
{
    openEditor();
    control<QCheckBox>("AlarmSound")->click();
    control<QRadioButton>("WavFile")->click();
    control<QLineEdit>("WavPath")->setText(QStringLiteral("/tmp/a.wav"));
    control<QRadioButton>("SystemSound")->click();
    control<QCheckBox>("AlarmSound")->click();
    control<QCheckBox>("RunProgram")->click();
    control<QLineEdit>("ExePath")->setText(QStringLiteral("/usr/bin/true"));
    control<QCheckBox>("RunProgram")->click();
    QCOMPARE(control<QLineEdit>("WavPath")->text(), QStringLiteral("/tmp/a.wav"));
    QCOMPARE(control<QLineEdit>("ExePath")->text(), QStringLiteral("/usr/bin/true"));
}

void TestAlarm::browse_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("filters");

    QTest::newRow("wave") << "WavBrowse"
                          << "WavPath" << QStringList{"Wav File (*.wav)", "All files (*)"};
    QTest::newRow("program") << "ExeBrowse"
                             << "ExePath" << QStringList{"Exe File (*.exe)", "All files (*)"};
}

void TestAlarm::browse()
{
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QStringList, filters);

    openEditor();
    control<QCheckBox>("AlarmSound")->click();
    control<QRadioButton>("WavFile")->click();
    control<QCheckBox>("RunProgram")->click();
    auto *path = m_editor->findChild<QLineEdit *>(box);
    path->setText(QStringLiteral("/before"));

    m_files.answer = QStringLiteral("/home/u/Sounds/gong.wav");
    m_editor->findChild<QPushButton *>(button)->click();
    QCOMPARE(m_files.asked, QList<QStringList>{filters});
    QCOMPARE(path->text(), QStringLiteral("/home/u/Sounds/gong.wav"));

    // A cancelled dialog leaves the box as it was.
    m_files.answer.reset();
    m_editor->findChild<QPushButton *>(button)->click();
    QCOMPARE(m_files.asked.size(), 2);
    QCOMPARE(path->text(), QStringLiteral("/home/u/Sounds/gong.wav"));
}

void TestAlarm::closeWritesNothing()
{
    store(6, {QStringLiteral("2026-01-05 06:00:00"), EveryDayMask, "Tea", "1", "0", "0"});
    const QByteArray before = readWholeFile(SettingsPath());
    m_state.EditingExisting = true;
    m_state.CurrentAlarmSection = QStringLiteral("Alarm6");

    openEditor();
    control<QRadioButton>("Today")->click();
    control<QPushButton>("Close")->click();
    QVERIFY(m_editor->isHidden());

    openEditor();
    control<QRadioButton>("Today")->click();
    m_editor->close();
    QVERIFY(m_editor->isHidden());

    openEditor();
    control<QRadioButton>("Today")->click();
    QTest::keyClick(m_editor.get(), Qt::Key_Escape);
    QVERIFY(m_editor->isHidden());

    QCOMPARE(readWholeFile(SettingsPath()), before);
}

void TestAlarm::deleteRemovesTheAlarm()
{
    store(2, {QStringLiteral("2026-01-05 06:00:00"), EveryDayMask, "0", "0", "0", "0"});
    store(5, {QStringLiteral("2026-01-05 06:00:00"), EveryDayMask, "0", "0", "0", "0"});
    m_menu->RebuildAlarmMenu();
    QCOMPARE(m_state.AlarmMenuCount, 2);

    m_state.EditingExisting = true;
    m_state.CurrentAlarmSection = QStringLiteral("Alarm2");
    openEditor();
    control<QPushButton>("Delete")->click();
    QVERIFY(m_editor->isHidden());
    QVERIFY(!readWholeFile(SettingsPath()).contains("[Alarm2]"));
    QCOMPARE(m_state.AlarmMenuCount, 1);
    QCOMPARE(m_menuWidget->actions().last()->data().toString(), QStringLiteral("Alarm5"));
}

void TestAlarm::allSlotsInUse()
{
    for (AlarmSlot slot = 1; slot <= 20; ++slot)
        store(slot, {QStringLiteral("2026-01-05 06:00:00"), EveryDayMask, "0", "0", "0", "0"});
    const QByteArray before = readWholeFile(SettingsPath());

    openEditor();
    control<QPushButton>("OK")->click();
    QVERIFY(m_editor->isVisible());
    QCOMPARE(m_fakes.messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes.messages.shown.front().text,
             QStringLiteral("All 20 alarm slots are in use. Delete an alarm first."));
    QCOMPARE(readWholeFile(SettingsPath()), before);
    QVERIFY(!m_state.NewAlarmSlot);
}

void TestAlarm::sectionWithoutAlarmOpensAsNew()
{
    // Alarm4 holds keys but no ADays: no alarm.
    WriteSetting(SettingsPath(), QStringLiteral("Alarm4"), QStringLiteral("AMessage"),
                 QStringLiteral("left over"));
    m_state.EditingExisting = true;
    m_state.CurrentAlarmSection = QStringLiteral("Alarm4");
    openEditor();
    QVERIFY(!m_state.EditingExisting);
    QVERIFY(!control<QPushButton>("Delete")->isEnabled());
    QVERIFY(control<QPlainTextEdit>("Message")->toPlainText().isEmpty());
    control<QRadioButton>("EveryDay")->click();
    control<QPushButton>("OK")->click();
    // Saved as a new alarm in the lowest free slot, which Alarm4's leftovers do not block.
    QCOMPARE(ReadSetting(SettingsPath(), QStringLiteral("Alarm1"), QStringLiteral("ADays")),
             EveryDayMask);
}

QTEST_MAIN(TestAlarm)
#include "tst_Alarm.moc"

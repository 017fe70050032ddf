// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmCenter.h"

#include "FakePlatform.h"
#include "TestFiles.h"
#include "alarm/AlarmEditor.h"
#include "alarm/AlarmNotice.h"
#include "alarm/AlarmRinger.h"
#include "alarm/AlarmStore.h"
#include "alarm/FileChooser.h"
#include "alarm/LastCheckFile.h"
#include "alarm/MissedAlarmsDialog.h"
#include "alarm/ShutdownCountdown.h"
#include "platform/DataFolder.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>

#include <csignal>

#include <sys/resource.h>

namespace {

class NoFileChooser final : public FileChooser
{
public:
    void chooseFile(QWidget *, Kind, std::function<void(const QString &)>) override {}
};

// While it lives, no file this process writes can grow past one byte: the disk is full.
class DiskFull
{
public:
    DiskFull()
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{1, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

const QString EveryDay = EveryDayMask;
const QString TodayOnly = TodayOnlyMask;

} // namespace

// The alarms as the main window drives them: the menu, the editor and what it stores, the
// once-a-second check, and the ringing of due alarms with notice, sound, program and
// countdown. The fake sound plays until the test finishes it.
class TestAlarmCenter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuNumbering();
    void newAlarmTakesTheLowestFreeSlot();
    void editorCaptions();
    void editorOpensOnce();
    void editorOnDeletedAlarmOpensNew();
    void allSlotsInUse();
    void failedSaveKeepsTheEditorOpen();
    void failedDeleteKeepsTheAlarm();
    void alarmDeletedWhileEditedIsStoredAgain();

    void nothingDue();
    void twoAlarmsInOneSecond();
    void noticeShowsWhileTheSoundPlays();
    void missingActionKeysDoNothing();
    void oneCountdownAtATime();
    void badAlarmDoesNotSilenceOthers();
    void failingProgramSkipsOnlyItself();
    void alarmsDueDuringASoundRingAfterIt();
    void suspendedGapIsNotMadeUp();
    void clockSetBackDoesNotRingTwice();
    void timeJumps_data();
    void timeJumps();
    void laterMissedAlarmsJoinTheOpenList();
    void clockSetBackRingsAlarmsAheadOnce();
    void startAfterBeingClosed_data();
    void startAfterBeingClosed();
    void lastCheckStored();
    void daylightSavingNights_data();
    void daylightSavingNights();
    void startAcrossDaylightSaving_data();
    void startAcrossDaylightSaving();
    void snoozeOverDaylightSaving_data();
    void snoozeOverDaylightSaving();

    void noticeAccept();
    void noticeDelete();
    void noticeDeleteOfDeletedAlarm();
    void noticeModify();
    void answerDuringSound_data();
    void answerDuringSound();
    void editorOpensDuringASound();
    void closeWindowsDuringSound();
    void alarmRemovedWhileWaitingDoesNotRing();

    void repeatsUntilTheRingLimit_data();
    void repeatsUntilTheRingLimit();
    void answerEndsTheRepeating_data();
    void answerEndsTheRepeating();
    void snoozeRingsAgain();
    void snoozedAlarmSurvivesARestart();
    void snoozeDroppedByDeleteAndEdit_data();
    void snoozeDroppedByDeleteAndEdit();
    void soundEndedBySnoozeKeepsTheProgram();
    void snoozeAfterTheProgramRanDoesNotRunItAgain();
    void twentyAlarmsInOneSecond();
    void secondAlarmDuringALongSound();
    void programThatCannotStartIsReported();

private:
    void store(AlarmSlot slot, const QString &days, const QString &time,
               const QString &message = QStringLiteral("0"),
               const QString &sound = QStringLiteral("0"),
               const QString &program = QStringLiteral("0"),
               const QString &shutdown = QStringLiteral("0"));
    bool inUse(AlarmSlot slot) const;
    // Sets the local clock and runs the check, as one tick does.
    void tickAt(int hour, int minute, int second, int day = 1);
    QStringList menuEntries() const;
    // The newest open notice, and the open notice of a slot.
    AlarmNotice *notice() const { return m_center->ringer()->notice(); }
    AlarmNotice *noticeOf(AlarmSlot slot) const;
    ShutdownCountdown *countdown() const { return m_center->ringer()->countdown(); }
    AlarmEditor *editor() const { return m_center->editor(); }
    QString shownMessage() const;
    // Builds the alarm menu and the center afresh, as a start of the program does; with
    // checkNow the center's first check follows at once, else at the next tick.
    void startCenter(bool checkNow = true);
    // A start afresh (no state file) with the fake clock in zone at the local reading.
    void startIn(const QByteArray &zone, const QDateTime &local);
    void storeRepeating(AlarmSlot slot, const QString &time, const QString &program = "0",
                        const QString &shutdown = "0");
    QString snoozeOf(AlarmSlot slot) const;
    void snoozeFor(AlarmNotice *notice, int minutes);
    // The rows of the "Missed Alarms" window, "due time|message"; none when it is closed.
    QStringList missedRows() const;
    static void click(QWidget *window, const char *button);

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<LastCheckFile> m_lastCheck;
    std::unique_ptr<FakePlatform> m_fakes;
    NoFileChooser m_files;
    std::unique_ptr<QWidget> m_mainWindow;
    QMenu *m_alarmTimer = nullptr;
    std::unique_ptr<AlarmCenter> m_center;
};

void TestAlarmCenter::init()
{
    QVERIFY(m_folder.isValid());
    m_settings = std::make_unique<SettingsFile>(m_folder.filePath(QStringLiteral("Horavia.ini")));
    QFile::remove(m_settings->path());
    m_lastCheck = std::make_unique<LastCheckFile>(m_folder.filePath(QStringLiteral("last-check")));
    QFile::remove(m_lastCheck->path());
    m_fakes = std::make_unique<FakePlatform>();
    m_fakes->clock.setLocal(2026, 1, 1, 11, 59, 59);
    m_mainWindow = std::make_unique<QWidget>();
    m_alarmTimer = nullptr; // went with the last test's main window
    startCenter();
}

void TestAlarmCenter::startCenter(bool checkNow)
{
    delete m_alarmTimer;
    m_alarmTimer = new QMenu(QStringLiteral("Alarm Timer"), m_mainWindow.get());
    m_alarmTimer->addAction(QStringLiteral("New Alarm..."));
    m_alarmTimer->addSeparator();
    m_center = std::make_unique<AlarmCenter>(m_fakes->platform(), *m_settings, *m_lastCheck,
                                             m_mainWindow.get(), m_alarmTimer, &m_files);
    m_center->rebuildAlarmMenu(m_settings->read());
    // The check has seen the second before the first tick.
    if (checkNow)
        m_center->check(m_settings->read());
}

void TestAlarmCenter::startIn(const QByteArray &zone, const QDateTime &local)
{
    m_center.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(m_lastCheck->path());
    m_fakes->clock.setZone(QTimeZone(zone));
    QVERIFY2(QTimeZone(zone).isValid(), zone.constData());
    m_fakes->clock.setLocal(local);
    startCenter(false);
}

void TestAlarmCenter::cleanup()
{
    m_center.reset();
    m_mainWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
    m_fakes.reset();
}

void TestAlarmCenter::store(AlarmSlot slot, const QString &days, const QString &time,
                            const QString &message, const QString &sound, const QString &program,
                            const QString &shutdown)
{
    QVERIFY(m_settings->write(AlarmStore::section(slot), {{"ATime", time},
                                                          {"ADays", days},
                                                          {"AMessage", message},
                                                          {"AWavFile", sound},
                                                          {"AExeFile", program},
                                                          {"ACloseInfo", shutdown}}));
}

bool TestAlarmCenter::inUse(AlarmSlot slot) const
{
    return AlarmStore::slotsInUse(m_settings->read()).contains(slot);
}

void TestAlarmCenter::tickAt(int hour, int minute, int second, int day)
{
    m_fakes->clock.setLocal(2026, 1, day, hour, minute, second);
    m_center->check(m_settings->read());
}

QStringList TestAlarmCenter::menuEntries() const
{
    QStringList entries;
    const QList<QAction *> actions = m_alarmTimer->actions();
    for (qsizetype i = 2; i < actions.size(); ++i)
        entries << actions[i]->text() + QLatin1Char('=') + actions[i]->data().toString();
    return entries;
}

QString TestAlarmCenter::shownMessage() const
{
    return notice() ? notice()->findChild<QPlainTextEdit *>("messageText")->toPlainText()
                    : QStringLiteral("<no notice>");
}

void TestAlarmCenter::storeRepeating(AlarmSlot slot, const QString &time, const QString &program,
                                     const QString &shutdown)
{
    store(slot, EveryDay, time, QStringLiteral("Wake"), QStringLiteral("1"), program, shutdown);
    QVERIFY(m_settings->write(AlarmStore::section(slot), {{"ARepeat", "1"}}));
}

QString TestAlarmCenter::snoozeOf(AlarmSlot slot) const
{
    return m_settings->read()
        .value(AlarmStore::section(slot), QStringLiteral("ASnooze"))
        .value_or(QStringLiteral("<none>"));
}

void TestAlarmCenter::snoozeFor(AlarmNotice *notice, int minutes)
{
    QVERIFY(notice);
    notice->findChild<QSpinBox *>("snoozeMinutesBox")->setValue(minutes);
    click(notice, "snoozeButton");
}

AlarmNotice *TestAlarmCenter::noticeOf(AlarmSlot slot) const
{
    for (AlarmNotice *open : m_center->ringer()->notices()) {
        if (open->slot() == slot)
            return open;
    }
    return nullptr;
}

QStringList TestAlarmCenter::missedRows() const
{
    QStringList rows;
    if (!m_center->missedAlarms())
        return rows;
    MissedAlarmsDialog *window = m_center->missedAlarms();
    [&] {
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Missed Alarms"));
        QVERIFY(!window->isModal());
    }();
    const auto *list = window->findChild<QTreeWidget *>("missedList");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1);
    return rows;
}

void TestAlarmCenter::click(QWidget *window, const char *button)
{
    QVERIFY(window);
    auto *found = window->findChild<QAbstractButton *>(QString::fromLatin1(button));
    QVERIFY2(found, button);
    found->click();
}

void TestAlarmCenter::menuNumbering()
{
    QCOMPARE(menuEntries(), QStringList());
    store(9, EveryDay, "2026-01-01 07:00:00");
    store(2, EveryDay, "2026-01-01 07:00:00");
    store(5, EveryDay, "2026-01-01 07:00:00");
    QVERIFY(m_settings->write(u"Alarm3", {{"ATime", "2026-01-01 07:00:00"}})); // no ADays
    store(21, EveryDay, "2026-01-01 07:00:00");

    m_center->rebuildAlarmMenu(m_settings->read());
    QCOMPARE(menuEntries(), (QStringList{"Alarm 1=2", "Alarm 2=5", "Alarm 3=9"}));
    QCOMPARE(m_alarmTimer->actions().at(0)->text(), QStringLiteral("New Alarm..."));
    QVERIFY(m_alarmTimer->actions().at(1)->isSeparator());

    QVERIFY(m_settings->removeSection(u"Alarm5"));
    m_center->rebuildAlarmMenu(m_settings->read());
    QCOMPARE(menuEntries(), (QStringList{"Alarm 1=2", "Alarm 2=9"}));

    QVERIFY(m_settings->removeSection(u"Alarm2"));
    QVERIFY(m_settings->removeSection(u"Alarm9"));
    m_center->rebuildAlarmMenu(m_settings->read());
    QCOMPARE(menuEntries(), QStringList());
    QCOMPARE(m_alarmTimer->actions().size(), 2);
}

void TestAlarmCenter::newAlarmTakesTheLowestFreeSlot()
{
    for (AlarmSlot slot = 1; slot <= 5; ++slot)
        store(slot, EveryDay, "2026-01-01 07:00:00");
    QVERIFY(m_settings->removeSection(u"Alarm3"));

    m_center->newAlarm();
    editor()->findChild<QRadioButton *>("everyDayOption")->click();
    click(editor(), "okButton");
    QTRY_VERIFY(!editor());

    const SettingsSnapshot settings = m_settings->read();
    QCOMPARE(settings.value(u"Alarm3", u"ADays"), EveryDay);
    QCOMPARE(settings.value(u"Alarm3", u"ATime"), QStringLiteral("2026-01-01 11:59:59"));
    QCOMPARE(menuEntries().size(), 5);
    QCOMPARE(menuEntries().at(2), QStringLiteral("Alarm 3=3"));
}

void TestAlarmCenter::editorCaptions()
{
    store(2, EveryDay, "2026-01-01 07:00:00");
    store(7, EveryDay, "2026-01-01 08:00:00", "Tea");
    m_center->rebuildAlarmMenu(m_settings->read());

    m_center->newAlarm();
    QCOMPARE(editor()->windowTitle(), QStringLiteral("New Alarm"));
    QVERIFY(!editor()->findChild<QPushButton *>("deleteButton")->isEnabled());
    click(editor(), "closeButton");
    QTRY_VERIFY(!editor());

    // The menu's second entry, the alarm of slot 7.
    m_alarmTimer->actions().at(3)->trigger();
    QCOMPARE(editor()->windowTitle(), QStringLiteral("Alarm 2"));
    QCOMPARE(editor()->editedAlarm().message, QStringLiteral("Tea"));
    QVERIFY(!editor()->isModal());
    click(editor(), "closeButton");
}

void TestAlarmCenter::editorOpensOnce()
{
    m_center->newAlarm();
    AlarmEditor *first = editor();
    m_center->newAlarm(); // already open: brought to the front, nothing more
    m_center->editAlarm(1, QStringLiteral("Alarm 1"));
    QCOMPARE(editor(), first);
    QCOMPARE(editor()->windowTitle(), QStringLiteral("New Alarm"));
    int editors = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        editors += qobject_cast<AlarmEditor *>(window) && window->isVisible();
    QCOMPARE(editors, 1);
    click(editor(), "closeButton");
}

void TestAlarmCenter::editorOnDeletedAlarmOpensNew()
{
    // Alarm4 holds keys but no ADays: no alarm. It opens as a new alarm and is saved in the
    // lowest free slot, which its leftovers do not block.
    QVERIFY(m_settings->write(u"Alarm4", {{"AMessage", "left over"}}));
    m_center->editAlarm(4, QStringLiteral(" Alarm"));
    QCOMPARE(editor()->windowTitle(), QStringLiteral("New Alarm"));
    QVERIFY(!editor()->findChild<QPushButton *>("deleteButton")->isEnabled());
    QVERIFY(editor()->editedAlarm().message.isEmpty());
    click(editor(), "okButton");
    QTRY_VERIFY(!editor());
    QCOMPARE(AlarmStore::slotsInUse(m_settings->read()), QList<AlarmSlot>{1});
}

void TestAlarmCenter::allSlotsInUse()
{
    for (AlarmSlot slot = 1; slot <= 20; ++slot)
        store(slot, EveryDay, "2026-01-01 07:00:00");
    const QByteArray before = readWholeFile(m_settings->path());

    m_center->newAlarm();
    click(editor(), "okButton");
    QVERIFY(editor() && editor()->isVisible());
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes->messages.shown.front().text,
             QStringLiteral("All 20 alarm slots are in use. Delete an alarm first."));
    QCOMPARE(readWholeFile(m_settings->path()), before);
    click(editor(), "closeButton");
}

void TestAlarmCenter::failedSaveKeepsTheEditorOpen()
{
    store(2, EveryDay, "2026-01-01 07:00:00", "Tea");
    m_center->rebuildAlarmMenu(m_settings->read());
    const QByteArray before = readWholeFile(m_settings->path());

    m_center->editAlarm(2, QStringLiteral("Alarm 1"));
    editor()->findChild<QPlainTextEdit *>("messageEdit")->setPlainText(QStringLiteral("Coffee"));
    {
        DiskFull full;
        click(editor(), "okButton");
    }
    QVERIFY(editor() && editor()->isVisible());
    QCOMPARE(editor()->editedAlarm().message, QStringLiteral("Coffee"));
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QVERIFY2(m_fakes->messages.shown.front().text.startsWith("The alarm could not be saved: "),
             qPrintable(m_fakes->messages.shown.front().text));
    QCOMPARE(readWholeFile(m_settings->path()), before);

    // With room again, the same OK stores what the user typed.
    click(editor(), "okButton");
    QTRY_VERIFY(!editor());
    QCOMPARE(AlarmStore(*m_settings).read(2)->message, QStringLiteral("Coffee"));
}

void TestAlarmCenter::failedDeleteKeepsTheAlarm()
{
    store(1, EveryDay, "2026-01-01 07:00:00");
    store(2, EveryDay, "2026-01-01 12:00:00", "Tea", "0", "1ring");
    m_center->rebuildAlarmMenu(m_settings->read());
    const QByteArray before = readWholeFile(m_settings->path());

    m_center->editAlarm(2, QStringLiteral("Alarm 2"));
    {
        DiskFull full;
        click(editor(), "deleteButton");
    }
    QVERIFY(editor() && editor()->isVisible());
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QVERIFY(m_fakes->messages.shown.front().text.startsWith("The alarm could not be deleted: "));
    QCOMPARE(readWholeFile(m_settings->path()), before);
    QCOMPARE(menuEntries(), (QStringList{"Alarm 1=1", "Alarm 2=2"}));
    click(editor(), "closeButton");

    // The notice's Delete says so too; the alarm is still there and rings the next day.
    tickAt(12, 0, 0);
    {
        DiskFull full;
        click(notice(), "deleteButton");
    }
    QCOMPARE(m_fakes->messages.shown.size(), size_t(2));
    QVERIFY(inUse(2));
    tickAt(12, 0, 0, 2);
    QCOMPARE(m_fakes->launcher.started, (QStringList{"ring", "ring"}));
    click(notice(), "acceptButton");
}

void TestAlarmCenter::alarmDeletedWhileEditedIsStoredAgain()
{
    // The editor is open on an alarm whose notice's Delete removes it; OK in the editor then
    // stores what the user sees there, and the menu lists it again.
    store(3, EveryDay, "2026-01-01 12:00:00", "Tea");
    m_center->rebuildAlarmMenu(m_settings->read());
    m_center->editAlarm(3, QStringLiteral("Alarm 1"));
    tickAt(12, 0, 0);
    click(notice(), "deleteButton");
    QVERIFY(!inUse(3));
    QCOMPARE(menuEntries(), QStringList());

    editor()
        ->findChild<QPlainTextEdit *>("messageEdit")
        ->setPlainText(QStringLiteral("Tea, again"));
    click(editor(), "okButton");
    QTRY_VERIFY(!editor());
    QCOMPARE(AlarmStore(*m_settings).read(3)->message, QStringLiteral("Tea, again"));
    QCOMPARE(menuEntries(), QStringList{"Alarm 1=3"});
}

void TestAlarmCenter::nothingDue()
{
    tickAt(12, 0, 0);
    QVERIFY(!notice());

    store(4, TodayOnly, "2026-01-01 08:00:00"); // passed: never rings, stays listed
    tickAt(12, 0, 1);
    QVERIFY(!notice());
    QVERIFY(inUse(4));
}

void TestAlarmCenter::twoAlarmsInOneSecond()
{
    store(7, EveryDay, "2026-01-01 12:00:00", "second", "1", "1two");
    store(3, TodayOnly, "2026-01-01 12:00:00", "first", "0", "1one");

    tickAt(12, 0, 0);
    // Slot order: the silent alarm of slot 3 has rung whole; slot 7's sound plays.
    QCOMPARE(m_fakes->launcher.started, QStringList{"one"});
    QCOMPARE(m_fakes->sound.played, QStringList{dataFile("Wav/Wav.WAV")});
    QVERIFY(notice());
    QCOMPARE(notice()->windowTitle(), QStringLiteral(" Message"));
    QCOMPARE(notice()->slot(), 7);
    QCOMPARE(shownMessage(), QStringLiteral("second"));

    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, (QStringList{"one", "two"}));
    QVERIFY(!countdown());

    // Each rings once.
    tickAt(12, 0, 1);
    QCOMPARE(m_fakes->launcher.started.size(), 2);
    click(notice(), "acceptButton");
}

void TestAlarmCenter::noticeShowsWhileTheSoundPlays()
{
    store(1, EveryDay, "2026-01-01 12:00:00", "Two\\nlines", "1/home/u/gong.wav", "1after");
    tickAt(12, 0, 0);
    QVERIFY(m_fakes->sound.isPlaying());
    QVERIFY(notice() && notice()->isVisible());
    QCOMPARE(shownMessage(), QStringLiteral("Two\nlines"));
    QCOMPARE(m_fakes->sound.played, QStringList{"/home/u/gong.wav"});
    // The program waits for the end of the sound.
    QVERIFY(m_fakes->launcher.started.isEmpty());
    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, QStringList{"after"});
    click(notice(), "acceptButton");
}

void TestAlarmCenter::missingActionKeysDoNothing()
{
    // A section cut short (by hand, or by an older program killed in a save): the missing
    // action keys are off. No countdown, and no program named after "unknown".
    QVERIFY(m_settings->write(u"Alarm1", {{"ATime", "2026-01-01 12:00:00"}, {"ADays", EveryDay}}));
    tickAt(12, 0, 0);
    QVERIFY(notice());
    QVERIFY(shownMessage().isEmpty());
    QVERIFY(!countdown());
    QVERIFY(m_fakes->launcher.started.isEmpty());
    QVERIFY(m_fakes->sound.played.isEmpty());
    click(notice(), "acceptButton");
}

void TestAlarmCenter::oneCountdownAtATime()
{
    store(1, EveryDay, "2026-01-01 12:00:00", "0", "0", "0", "1");
    store(2, EveryDay, "2026-01-01 12:00:10", "0", "0", "0", "1");
    tickAt(12, 0, 0);
    ShutdownCountdown *first = countdown();
    QVERIFY(first);
    QCOMPARE(first->secondsLeft(), ShutdownCountdown::Seconds);
    for (int second = 0; second < 10; ++second)
        first->tick();

    for (int second = 1; second <= 10; ++second)
        tickAt(12, 0, second);
    QCOMPARE(countdown(), first);
    QCOMPARE(first->secondsLeft(), ShutdownCountdown::Seconds - 10);
    QCOMPARE(notice()->slot(), 2);

    click(first, "cancelButton");
    QTRY_VERIFY(!countdown());
    QCOMPARE(m_fakes->power.powerOffs, 0);
    click(notice(), "acceptButton");
}

void TestAlarmCenter::badAlarmDoesNotSilenceOthers()
{
    store(1, EveryDay, "never", "0", "0", "1bad-every-day");
    store(2, "011x11111", "2026-01-01 12:00:00", "0", "0", "1bad-mask");
    store(3, TodayOnly, "2026-13-01 12:00:00", "0", "0", "1bad-date");
    store(4, EveryDay, "2026-01-01 12:00:00", "good", "0", "1good");
    tickAt(12, 0, 0);
    // Thursday is position 6 of "011x11111": still "1".
    QCOMPARE(m_fakes->launcher.started, (QStringList{"bad-mask", "good"}));
    QCOMPARE(notice()->slot(), 4);
    click(notice(), "acceptButton");
}

void TestAlarmCenter::failingProgramSkipsOnlyItself()
{
    store(1, EveryDay, "2026-01-01 12:00:00", "0", "0", "1/no/such/program", "1");
    store(2, EveryDay, "2026-01-01 12:00:00", "0", "0", "1next");
    m_fakes->launcher.failing = QStringList{"/no/such/program"};
    tickAt(12, 0, 0);
    QVERIFY(countdown());
    QCOMPARE(m_fakes->launcher.started, QStringList{"next"});
    click(countdown(), "cancelButton");
    click(notice(), "acceptButton");
}

void TestAlarmCenter::alarmsDueDuringASoundRingAfterIt()
{
    store(1, EveryDay, "2026-01-01 12:00:00", "first", "1", "1first");
    store(2, EveryDay, "2026-01-01 12:00:02", "second", "1", "1second");
    store(3, EveryDay, "2026-01-01 12:00:04", "third", "0", "1third");

    // The check goes on every second while the first sound plays: what comes due shows its
    // notice at once; its sound waits its turn, and a silent alarm goes straight on.
    for (int second = 0; second <= 5; ++second)
        tickAt(12, 0, second);
    QCOMPARE(m_fakes->sound.played.size(), 1);
    QCOMPARE(m_fakes->launcher.started, QStringList{"third"});
    QCOMPARE(m_center->ringer()->notices().size(), 3);
    QCOMPARE(shownMessage(), QStringLiteral("third"));

    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, (QStringList{"third", "first"}));
    QCOMPARE(m_fakes->sound.played.size(), 2);

    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, (QStringList{"third", "first", "second"}));
    QCOMPARE(m_center->ringer()->notices().size(), 3);
    for (int second = 6; second <= 20; ++second)
        tickAt(12, 0, second);
    QCOMPARE(m_fakes->launcher.started.size(), 3);
    click(notice(), "acceptButton");
}

void TestAlarmCenter::suspendedGapIsNotMadeUp()
{
    store(1, EveryDay, "2026-01-01 12:03:00", "0", "0", "1missed");
    store(2, TodayOnly, "2026-01-01 12:05:00", "0", "0", "0", "1");
    store(3, EveryDay, "2026-01-01 12:10:30", "0", "0", "1on-waking");
    tickAt(12, 0, 0);
    tickAt(12, 10, 30); // ten minutes later
    QCOMPARE(m_fakes->launcher.started, QStringList{"on-waking"});
    QVERIFY(!countdown());
    QCOMPARE(missedRows(), (QStringList{"2026-01-01 12:03:00|", "2026-01-01 12:05:00|"}));
    click(m_center->missedAlarms(), "closeButton");

    // A gap of up to five minutes is made up, late.
    store(4, EveryDay, "2026-01-01 12:12:00", "0", "0", "1late");
    tickAt(12, 15, 30);
    QCOMPARE(m_fakes->launcher.started, (QStringList{"on-waking", "late"}));
    click(notice(), "acceptButton");
}

void TestAlarmCenter::clockSetBackDoesNotRingTwice()
{
    store(1, EveryDay, "2026-01-01 12:00:05", "0", "0", "1ring");
    for (int second = 0; second <= 120; ++second)
        tickAt(12, second / 60, second % 60);
    QCOMPARE(m_fakes->launcher.started.size(), 1);

    // Set back two minutes, then on past the alarm again.
    for (int second = 0; second <= 130; ++second)
        tickAt(12, second / 60, second % 60);
    QCOMPARE(m_fakes->launcher.started.size(), 1);

    // The next day it rings again.
    tickAt(12, 0, 5, 2);
    QCOMPARE(m_fakes->launcher.started.size(), 2);
    click(notice(), "acceptButton");
}

// The machine sleeps from 12:00:00 (or the clock jumps) for gap seconds; alarms due in
// the gap ring late when it is within five minutes, else they are listed and nothing of
// theirs runs. A shutdown due while the machine slept is always listed, never run.
void TestAlarmCenter::timeJumps_data()
{
    QTest::addColumn<bool>("sleeps");
    QTest::addColumn<bool>("tickBeforeResumed"); // the tick sees the jump before logind says
    QTest::addColumn<int>("gap");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<QStringList>("missed");

    QTest::newRow("asleep three minutes")
        << true << false << 180 << QStringList{"tea"} << QStringList{"2026-01-01 12:01:00|Off"};
    QTest::newRow("asleep three minutes, ticked before resumed")
        << true << true << 180 << QStringList{"tea"} << QStringList{"2026-01-01 12:01:00|Off"};
    QTest::newRow("asleep three hours")
        << true << false << 3 * 3600 << QStringList{}
        << QStringList{"2026-01-01 12:01:00|Off", "2026-01-01 12:02:00|Tea",
                       "2026-01-01 13:30:00|Call"};
    QTest::newRow("asleep seventy seconds")
        << true << false << 70 << QStringList{} << QStringList{"2026-01-01 12:01:00|Off"};
    QTest::newRow("clock set forward an hour")
        << false << false << 3600 << QStringList{}
        << QStringList{"2026-01-01 12:01:00|Off", "2026-01-01 12:02:00|Tea"};
}

void TestAlarmCenter::timeJumps()
{
    QFETCH(bool, sleeps);
    QFETCH(bool, tickBeforeResumed);
    QFETCH(int, gap);
    QFETCH(QStringList, started);
    QFETCH(QStringList, missed);

    store(1, TodayOnly, "2026-01-01 12:01:00", "Off", "0", "0", "1");
    store(2, EveryDay, "2026-01-01 12:02:00", "Tea", "0", "1tea");
    store(3, EveryDay, "2026-01-01 13:30:00", "Call", "1");
    tickAt(12, 0, 0);
    if (sleeps)
        m_fakes->sleep.sleep();
    m_fakes->clock.advance(gap);
    if (sleeps && !tickBeforeResumed)
        m_fakes->sleep.wake();
    m_center->check(m_settings->read());
    if (sleeps && tickBeforeResumed)
        m_fakes->sleep.wake();
    m_fakes->clock.advance(1);
    m_center->check(m_settings->read());

    QCOMPARE(m_fakes->launcher.started, started);
    QCOMPARE(missedRows(), missed);
    QVERIFY(!countdown());
    QCOMPARE(m_fakes->power.powerOffs, 0);
    QVERIFY(m_fakes->sound.played.isEmpty());
    if (notice())
        click(notice(), "acceptButton");
    if (m_center->missedAlarms())
        click(m_center->missedAlarms(), "closeButton");
}

void TestAlarmCenter::laterMissedAlarmsJoinTheOpenList()
{
    store(1, EveryDay, "2026-01-01 12:30:00", "Lunch");
    tickAt(12, 0, 0);
    tickAt(13, 0, 0);
    QCOMPARE(missedRows(), QStringList{"2026-01-01 12:30:00|Lunch"});
    MissedAlarmsDialog *window = m_center->missedAlarms();

    tickAt(12, 59, 0, 2); // a day later
    QCOMPARE(m_center->missedAlarms(), window);
    QCOMPARE(missedRows(), (QStringList{"2026-01-01 12:30:00|Lunch", "2026-01-02 12:30:00|Lunch"}));
    QCOMPARE(std::ranges::count_if(QApplication::topLevelWidgets(),
                                   [](QWidget *w) { return w->isVisible(); }),
             1);
    click(window, "closeButton");
}

void TestAlarmCenter::clockSetBackRingsAlarmsAheadOnce()
{
    tickAt(12, 1, 30);
    store(1, TodayOnly, "2026-01-01 12:00:10", "0", "0", "1ten");
    store(2, TodayOnly, "2026-01-01 12:00:40", "0", "0", "1forty");
    // Set back 90 seconds, then tick on past both alarms and the second set back from.
    for (int second = 0; second <= 100; ++second)
        tickAt(12, second / 60, second % 60);
    QCOMPARE(m_fakes->launcher.started, (QStringList{"ten", "forty"}));
    QCOMPARE(missedRows(), QStringList());
    click(notice(), "acceptButton");
}

// The previous run's last check was stored (or not) as lastCheck; the program starts at
// 2026-01-03 12:30:00 with an every-day alarm at 12:10 and one at 12:30.
void TestAlarmCenter::startAfterBeingClosed_data()
{
    QTest::addColumn<QByteArray>("lastCheck"); // the state file's text; empty for no file
    QTest::addColumn<QStringList>("missed");

    QTest::newRow("no state file") << QByteArray() << QStringList{};
    QTest::newRow("two days closed")
        << QByteArray("2026-01-01 12:00:00\n")
        << QStringList{"2026-01-02 12:30:00|Now", "2026-01-03 12:10:00|Tea"};
    QTest::newRow("closed a minute before the alarm")
        << QByteArray("2026-01-03 12:09:00\n") << QStringList{"2026-01-03 12:10:00|Tea"};
    QTest::newRow("closed just after it rang")
        << QByteArray("2026-01-03 12:10:00\n") << QStringList{};
    QTest::newRow("unreadable state file") << QByteArray("soon\n") << QStringList{};
    QTest::newRow("state file in the future")
        << QByteArray("2026-01-04 12:00:00\n") << QStringList{};
}

void TestAlarmCenter::startAfterBeingClosed()
{
    QFETCH(QByteArray, lastCheck);
    QFETCH(QStringList, missed);

    store(1, EveryDay, "2026-01-01 12:10:00", "Tea", "0", "1tea");
    store(2, EveryDay, "2026-01-01 12:30:00", "Now", "0", "1now");
    m_center.reset();
    QFile::remove(m_lastCheck->path());
    if (!lastCheck.isEmpty())
        writeWholeFile(m_lastCheck->path(), lastCheck);
    startCenter(false);

    tickAt(12, 30, 0, 3);
    QCOMPARE(missedRows(), missed);
    // The alarm due in the first second checked rings as always; the missed one does not.
    QCOMPARE(m_fakes->launcher.started, QStringList{"now"});
    click(notice(), "acceptButton");
    if (m_center->missedAlarms())
        click(m_center->missedAlarms(), "closeButton");
}

// The tick stores the last check at most once a minute, and at once when an alarm rang, the
// machine is about to sleep, or the program ends.
void TestAlarmCenter::lastCheckStored()
{
    const auto stored = [this] {
        return formatAlarmTime(m_lastCheck->read().value_or(ClockReadings{}).local);
    };
    QCOMPARE(stored(), QStringLiteral("2026-01-01 11:59:59")); // the first check of the run

    for (int second = 0; second <= 58; ++second)
        tickAt(12, 0, second);
    QCOMPARE(stored(), QStringLiteral("2026-01-01 11:59:59"));
    tickAt(12, 0, 59);
    QCOMPARE(stored(), QStringLiteral("2026-01-01 12:00:59"));

    store(1, EveryDay, "2026-01-01 12:01:10", "0", "0", "1ring");
    tickAt(12, 1, 9);
    QCOMPARE(stored(), QStringLiteral("2026-01-01 12:00:59"));
    tickAt(12, 1, 10);
    QCOMPARE(stored(), QStringLiteral("2026-01-01 12:01:10"));
    click(notice(), "acceptButton");

    tickAt(12, 1, 20);
    m_fakes->sleep.sleep();
    QCOMPARE(stored(), QStringLiteral("2026-01-01 12:01:20"));
    m_fakes->clock.advance(3600);
    m_fakes->sleep.wake();
    QCOMPARE(stored(), QStringLiteral("2026-01-01 12:01:20"));

    tickAt(13, 1, 21);
    tickAt(13, 1, 22);
    m_center->closeWindows();
    QCOMPARE(stored(), QStringLiteral("2026-01-01 13:01:22"));

    // A state folder that does not exist yet is made.
    m_center.reset();
    m_lastCheck = std::make_unique<LastCheckFile>(
        m_folder.filePath(QStringLiteral("new/horavia/last-check")));
    startCenter(false);
    tickAt(13, 2, 0);
    QCOMPARE(stored(), QStringLiteral("2026-01-01 13:02:00"));
}

namespace {

const QString SundayOnly = QStringLiteral("010000000");
const QString MondayOnly = QStringLiteral("001000000");

} // namespace

// A night of a daylight-saving change with the fake clock in a real zone. Alarms are
// "days|time|program"; steps are "HH:mm:ss" to set the clock by hand (the first occurrence
// of a repeated time), "+N" to tick on N seconds one by one. rang lists "HH:mm:ss program"
// with the local reading when each program ran.
void TestAlarmCenter::daylightSavingNights_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("night");
    QTest::addColumn<QStringList>("alarms");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rang");
    QTest::addColumn<QStringList>("missed");

    const QStringList berlinGap{
        EveryDay + "|2026-01-01 01:59:59|edge-before", EveryDay + "|2026-01-01 02:00:00|gap-start",
        EveryDay + "|2026-01-01 02:30:00|gap",         SundayOnly + "|2026-01-01 02:15:00|sunday",
        MondayOnly + "|2026-01-01 02:15:00|monday",    EveryDay + "|2026-01-01 03:00:00|after",
        TodayOnly + "|2026-03-29 02:45:00|today"};
    QTest::newRow("Berlin, forward")
        << "Europe/Berlin" << QDate(2026, 3, 29) << berlinGap << QStringList{"01:58:00", "+300"}
        << QStringList{"01:59:59 edge-before", "03:00:00 gap-start", "03:00:00 sunday",
                       "03:00:00 gap",         "03:00:00 today",     "03:00:00 after"}
        << QStringList{};
    QTest::newRow("Berlin, forward, ticked late over the change")
        << "Europe/Berlin" << QDate(2026, 3, 29) << berlinGap
        << QStringList{"01:59:58", "+1", "03:00:02", "+1"}
        << QStringList{"01:59:59 edge-before", "03:00:02 gap-start", "03:00:02 sunday",
                       "03:00:02 gap",         "03:00:02 today",     "03:00:02 after"}
        << QStringList{};
    QTest::newRow("Berlin, forward, clock set forward by hand over the change")
        << "Europe/Berlin" << QDate(2026, 3, 29) << berlinGap
        << QStringList{"01:30:00", "+1", "03:30:00", "+1"} << QStringList{}
        << QStringList{"2026-03-29 01:59:59|", "2026-03-29 02:00:00|", "2026-03-29 02:15:00|",
                       "2026-03-29 02:30:00|", "2026-03-29 02:45:00|", "2026-03-29 03:00:00|"};
    const QStringList berlinRepeat{EveryDay + "|2026-01-01 02:00:00|repeat-start",
                                   EveryDay + "|2026-01-01 02:30:00|repeat",
                                   SundayOnly + "|2026-01-01 02:15:00|sunday",
                                   EveryDay + "|2026-01-01 02:59:59|repeat-end",
                                   EveryDay + "|2026-01-01 03:00:00|after",
                                   TodayOnly + "|2026-10-25 02:45:00|today"};
    QTest::newRow("Berlin, back") << "Europe/Berlin" << QDate(2026, 10, 25) << berlinRepeat
                                  << QStringList{"01:59:00", "+7320"}
                                  << QStringList{"02:00:00 repeat-start", "02:15:00 sunday",
                                                 "02:30:00 repeat",       "02:45:00 today",
                                                 "02:59:59 repeat-end",   "03:00:00 after"}
                                  << QStringList{};
    // Set back by hand in the repeated hour: the seconds are checked afresh, and each alarm
    // rings once for its time.
    QTest::newRow("Berlin, back, clock set back by hand after the change")
        << "Europe/Berlin" << QDate(2026, 10, 25) << berlinRepeat
        << QStringList{"02:29:00", "+7320", "02:29:00", "+120"}
        << QStringList{"02:30:00 repeat", "02:45:00 today", "02:59:59 repeat-end", "03:00:00 after"}
        << QStringList{};
    const QStringList newYorkGap{
        EveryDay + "|2026-01-01 01:59:59|edge-before", EveryDay + "|2026-01-01 02:30:00|gap",
        SundayOnly + "|2026-01-01 02:59:59|sunday", EveryDay + "|2026-01-01 03:00:00|after"};
    QTest::newRow("New York, forward")
        << "America/New_York" << QDate(2026, 3, 8) << newYorkGap << QStringList{"01:59:00", "+120"}
        << QStringList{"01:59:59 edge-before", "03:00:00 gap", "03:00:00 sunday", "03:00:00 after"}
        << QStringList{};
    QTest::newRow("New York, back") << "America/New_York" << QDate(2026, 11, 1)
                                    << QStringList{EveryDay + "|2026-01-01 01:00:00|repeat-start",
                                                   EveryDay + "|2026-01-01 01:30:00|repeat",
                                                   SundayOnly + "|2026-01-01 01:59:59|repeat-end",
                                                   EveryDay + "|2026-01-01 02:00:00|after"}
                                    << QStringList{"00:59:00", "+7320"}
                                    << QStringList{"01:00:00 repeat-start", "01:30:00 repeat",
                                                   "01:59:59 repeat-end", "02:00:00 after"}
                                    << QStringList{};
}

void TestAlarmCenter::daylightSavingNights()
{
    QFETCH(QString, zone);
    QFETCH(QDate, night);
    QFETCH(QStringList, alarms);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rang);
    QFETCH(QStringList, missed);

    for (AlarmSlot slot = 1; slot <= alarms.size(); ++slot) {
        const QStringList parts = alarms[slot - 1].split(u'|');
        store(slot, parts[0], parts[1], "0", "0", "1" + parts[2]);
    }
    startIn(zone.toLatin1(), QDateTime(night, QTime::fromString(steps.first()), Qt::UTC));

    QStringList got;
    const auto checkOnce = [&] {
        const qsizetype before = m_fakes->launcher.started.size();
        m_center->check(m_settings->read());
        const QString now = m_fakes->clock.local().time().toString(QStringLiteral("HH:mm:ss"));
        for (qsizetype i = before; i < m_fakes->launcher.started.size(); ++i)
            got << now + u' ' + m_fakes->launcher.started[i];
    };
    for (const QString &step : steps) {
        if (step.startsWith(u'+')) {
            for (int second = 0; second < step.mid(1).toInt(); ++second) {
                m_fakes->clock.advance(1);
                checkOnce();
            }
        } else {
            m_fakes->clock.setLocal(QDateTime(night, QTime::fromString(step), Qt::UTC));
            checkOnce();
        }
    }

    QCOMPARE(got, rang);
    QCOMPARE(missedRows(), missed);
    while (notice())
        click(notice(), "acceptButton");
    if (m_center->missedAlarms())
        click(m_center->missedAlarms(), "closeButton");
}

// Closed at one side of the change, started at the other: the state file says when the
// last check was (with its UTC instant, or without it as written before).
void TestAlarmCenter::startAcrossDaylightSaving_data()
{
    QTest::addColumn<QByteArray>("lastCheck");
    QTest::addColumn<QDateTime>("startUtc");
    QTest::addColumn<QStringList>("missed");
    QTest::addColumn<QStringList>("started"); // by the first check and the ten minutes after

    const QDateTime repeatedHour(QDate(2026, 10, 25), QTime(1, 10, 0), Qt::UTC); // 02:10 CET
    QTest::newRow("back, started in the repeated hour")
        << QByteArray("2026-10-25 02:50:00\n2026-10-25 00:50:00\n") << repeatedHour
        << QStringList{"2026-10-25 02:55:00|Late"} << QStringList{};
    QTest::newRow("back, old state file") << QByteArray("2026-10-25 02:50:00\n") << repeatedHour
                                          << QStringList{} << QStringList{"early"};
    QTest::newRow("back, started after the repeated hour")
        << QByteArray("2026-10-25 02:50:00\n2026-10-25 00:50:00\n")
        << QDateTime(QDate(2026, 10, 25), QTime(3, 0, 0), Qt::UTC) // 04:00 CET
        << QStringList{"2026-10-25 02:55:00|Late", "2026-10-25 03:30:00|Later"} << QStringList{};
    QTest::newRow("forward, started at the first second after the gap")
        << QByteArray("2026-03-29 01:50:00\n2026-03-29 00:50:00\n")
        << QDateTime(QDate(2026, 3, 29), QTime(1, 0, 0), Qt::UTC) // 03:00 CEST
        << QStringList{} << QStringList{"early", "late"};
    QTest::newRow("forward, started after the gap")
        << QByteArray("2026-03-29 01:50:00\n2026-03-29 00:50:00\n")
        << QDateTime(QDate(2026, 3, 29), QTime(1, 5, 0), Qt::UTC) // 03:05 CEST
        << QStringList{"2026-03-29 02:15:00|Early", "2026-03-29 02:55:00|Late"} << QStringList{};
    QTest::newRow("clock set back while closed")
        << QByteArray("2026-10-25 02:50:00\n2026-10-25 00:50:00\n")
        << QDateTime(QDate(2026, 10, 25), QTime(0, 0, 0), Qt::UTC) // 02:00 CEST
        << QStringList{} << QStringList{"early"};
}

void TestAlarmCenter::startAcrossDaylightSaving()
{
    QFETCH(QByteArray, lastCheck);
    QFETCH(QDateTime, startUtc);
    QFETCH(QStringList, missed);
    QFETCH(QStringList, started);

    store(1, EveryDay, "2026-01-01 02:15:00", "Early", "0", "1early");
    store(2, EveryDay, "2026-01-01 02:55:00", "Late", "0", "1late");
    store(3, EveryDay, "2026-01-01 03:30:00", "Later", "0", "1later");
    m_center.reset();
    writeWholeFile(m_lastCheck->path(), lastCheck);
    m_fakes->clock.setZone(QTimeZone("Europe/Berlin"));
    m_fakes->clock.setUtc(startUtc);
    startCenter(false);

    // Twenty minutes from the start.
    for (int second = 0; second <= 1200; ++second) {
        m_center->check(m_settings->read());
        m_fakes->clock.advance(1);
    }
    QCOMPARE(missedRows(), missed);
    QCOMPARE(m_fakes->launcher.started, started);
    while (notice())
        click(notice(), "acceptButton");
    if (m_center->missedAlarms())
        click(m_center->missedAlarms(), "closeButton");
}

// A snooze of ten minutes at rung (Berlin, summer time where it repeats) lasts ten minutes
// of real time over either change, and rings at snoozedUntil, in the repeated hour as well.
void TestAlarmCenter::snoozeOverDaylightSaving_data()
{
    QTest::addColumn<QDateTime>("rung");
    QTest::addColumn<QString>("snoozedUntil");

    QTest::newRow("forward") << QDateTime(QDate(2026, 3, 29), QTime(1, 55), Qt::UTC)
                             << "2026-03-29 03:05:00";
    QTest::newRow("back") << QDateTime(QDate(2026, 10, 25), QTime(2, 55), Qt::UTC)
                          << "2026-10-25 02:05:00";
}

void TestAlarmCenter::snoozeOverDaylightSaving()
{
    QFETCH(QDateTime, rung);
    QFETCH(QString, snoozedUntil);

    storeRepeating(1, formatAlarmTime(rung));
    startIn("Europe/Berlin", rung);
    m_center->check(m_settings->read());
    snoozeFor(notice(), 10);
    QCOMPARE(snoozeOf(1), snoozedUntil);
    for (int second = 0; second < 599; ++second) {
        m_fakes->clock.advance(1);
        m_center->check(m_settings->read());
    }
    QVERIFY(!notice());
    m_fakes->clock.advance(1);
    m_center->check(m_settings->read());
    QVERIFY(notice());
    QCOMPARE(formatAlarmTime(m_fakes->clock.local()), snoozedUntil);
    click(notice(), "acceptButton");
}

void TestAlarmCenter::noticeAccept()
{
    store(1, EveryDay, "2026-01-01 12:00:00", "Tea");
    store(2, TodayOnly, "2026-01-01 12:00:00", "Cake");
    m_center->rebuildAlarmMenu(m_settings->read());
    tickAt(12, 0, 0);
    const QByteArray before = readWholeFile(m_settings->path());
    const QStringList entries = menuEntries();

    // Each alarm has its notice; Accept closes that one only.
    QCOMPARE(m_center->ringer()->notices().size(), 2);
    click(noticeOf(2), "acceptButton");
    QCOMPARE(noticeOf(1)->slot(), 1);
    click(noticeOf(1), "acceptButton");
    QVERIFY(!notice());
    QCOMPARE(readWholeFile(m_settings->path()), before);
    QCOMPARE(menuEntries(), entries);
    QCOMPARE(m_fakes->sound.stops, 0);

    // The close box does the same, and the every-day alarm rings again the next day.
    tickAt(12, 0, 0, 2);
    QVERIFY(notice());
    QCOMPARE(notice()->slot(), 1);
    notice()->close();
    QVERIFY(!notice());
    QCOMPARE(readWholeFile(m_settings->path()), before);
}

void TestAlarmCenter::noticeDelete()
{
    store(1, EveryDay, "2026-01-01 07:00:00");
    store(2, "001000100", "2026-01-01 12:00:00");
    m_center->rebuildAlarmMenu(m_settings->read());
    // 2026-01-02 is a Friday.
    tickAt(12, 0, 0, 2);
    QCOMPARE(notice()->slot(), 2);

    click(notice(), "deleteButton");
    QVERIFY(!notice());
    QVERIFY(!readWholeFile(m_settings->path()).contains("[Alarm2]"));
    QCOMPARE(menuEntries(), QStringList{"Alarm 1=1"});
}

void TestAlarmCenter::noticeDeleteOfDeletedAlarm()
{
    store(1, EveryDay, "2026-01-01 12:00:00");
    store(2, EveryDay, "2026-01-01 07:00:00");
    m_center->rebuildAlarmMenu(m_settings->read());
    tickAt(12, 0, 0);
    QVERIFY(m_settings->removeSection(u"Alarm1")); // as the editor's Delete would, meanwhile
    const QByteArray before = readWholeFile(m_settings->path());
    QCOMPARE(menuEntries().size(), 2);

    click(notice(), "deleteButton");
    QCOMPARE(readWholeFile(m_settings->path()), before);
    QCOMPARE(menuEntries(), QStringList{"Alarm 1=2"});
}

void TestAlarmCenter::noticeModify()
{
    store(4, EveryDay, "2026-01-01 12:00:00", "Tea");
    tickAt(12, 0, 0);

    click(notice(), "modifyButton");
    QVERIFY(!notice());
    QTRY_VERIFY(editor());
    QCOMPARE(editor()->windowTitle(), QStringLiteral(" Alarm"));
    QCOMPARE(editor()->editedAlarm().message, QStringLiteral("Tea"));
    click(editor(), "closeButton");

    // Modify of an alarm deleted meanwhile opens a new alarm.
    tickAt(12, 0, 0, 2);
    QVERIFY(m_settings->removeSection(u"Alarm4"));
    click(notice(), "modifyButton");
    QTRY_VERIFY(editor());
    QCOMPARE(editor()->windowTitle(), QStringLiteral("New Alarm"));
    QVERIFY(!editor()->findChild<QPushButton *>("deleteButton")->isEnabled());
    click(editor(), "closeButton");
}

void TestAlarmCenter::answerDuringSound_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stillStored");
    QTest::addColumn<QString>("editorCaption"); // empty: no editor opens

    QTest::newRow("Accept") << "acceptButton" << true << "";
    QTest::newRow("close box") << "close" << true << "";
    QTest::newRow("Delete") << "deleteButton" << false << "";
    QTest::newRow("Modify") << "modifyButton" << true << " Alarm";
}

void TestAlarmCenter::answerDuringSound()
{
    QFETCH(QString, answer);
    QFETCH(bool, stillStored);
    QFETCH(QString, editorCaption);

    store(1, EveryDay, "2026-01-01 12:00:00", "Wake", "1", "1same-alarm");
    store(2, EveryDay, "2026-01-01 12:00:00", "Later", "0", "1later-alarm");
    tickAt(12, 0, 0);
    QVERIFY(m_fakes->sound.isPlaying());

    // The silent alarm has its own notice and has gone straight on.
    QCOMPARE(m_fakes->launcher.started, QStringList{"later-alarm"});
    if (answer == QStringLiteral("close"))
        noticeOf(1)->close();
    else
        click(noticeOf(1), answer.toLatin1().constData());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The answer ends the sound; the same alarm's program follows.
    QCOMPARE(m_fakes->sound.stops, 1);
    QTRY_COMPARE(m_fakes->launcher.started, (QStringList{"later-alarm", "same-alarm"}));
    QVERIFY(!noticeOf(1));
    QCOMPARE(notice()->slot(), 2);
    QCOMPARE(inUse(1), stillStored);

    if (editorCaption.isEmpty()) {
        QVERIFY(!editor());
    } else {
        QTRY_VERIFY(editor());
        QCOMPARE(editor()->windowTitle(), editorCaption);
        QCOMPARE(editor()->editedAlarm().message, QStringLiteral("Wake"));
        click(editor(), "closeButton");
    }
    click(notice(), "acceptButton");
}

void TestAlarmCenter::editorOpensDuringASound()
{
    store(1, EveryDay, "2026-01-01 12:00:00", "0", "1", "1after-sound");
    tickAt(12, 0, 0);
    m_center->newAlarm();
    QVERIFY(editor() && editor()->isVisible());
    QVERIFY(m_fakes->sound.isPlaying());
    click(editor(), "closeButton");
    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, QStringList{"after-sound"});
    click(notice(), "acceptButton");
}

void TestAlarmCenter::closeWindowsDuringSound()
{
    store(1, EveryDay, "2026-01-01 12:00:00", "0", "1", "1not-started", "1");
    store(2, EveryDay, "2026-01-01 12:00:00", "0", "0", "1not-either");
    tickAt(12, 0, 0);
    m_center->newAlarm();
    QCOMPARE(m_fakes->launcher.started, QStringList{"not-either"}); // silent: at once
    m_center->closeWindows();
    QCOMPARE(m_fakes->sound.stops, 1);
    QCoreApplication::processEvents(); // the stopped sound reports its end
    QCOMPARE(m_fakes->launcher.started, QStringList{"not-either"});
    QVERIFY(!notice());
    QVERIFY(!countdown());
    QTRY_VERIFY(!editor());

    // Nothing rings any more.
    tickAt(12, 0, 0, 2);
    QVERIFY(!notice());
}

void TestAlarmCenter::alarmRemovedWhileWaitingDoesNotRing()
{
    store(1, EveryDay, "2026-01-01 12:00:00", "0", "1", "1first");
    store(2, EveryDay, "2026-01-01 12:00:00", "0", "1", "1second", "1");
    tickAt(12, 0, 0);
    // Removed from the file while the first alarm's sound plays (by hand, say): its sound,
    // program and countdown are dropped.
    QVERIFY(m_settings->removeSection(u"Alarm2"));
    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, QStringList{"first"});
    QCOMPARE(m_fakes->sound.played.size(), 1);
    QVERIFY(!m_fakes->sound.isPlaying());
    QVERIFY(!countdown());
    click(noticeOf(2), "acceptButton");
    QVERIFY(!countdown());
    QCOMPARE(m_fakes->launcher.started, QStringList{"first"});
}

void TestAlarmCenter::repeatsUntilTheRingLimit_data()
{
    QTest::addColumn<QString>("limitSetting"); // empty: none stored
    QTest::addColumn<int>("limitMinutes");
    QTest::newRow("default") << "" << 5;
    QTest::newRow("stored") << "2" << 2;
    QTest::newRow("unreadable") << "soon" << 5;
    QTest::newRow("zero") << "0" << 5;
}

void TestAlarmCenter::repeatsUntilTheRingLimit()
{
    QFETCH(QString, limitSetting);
    QFETCH(int, limitMinutes);
    if (!limitSetting.isEmpty())
        QVERIFY(m_settings->write(u"Alarm Options", {{"RingLimitMinutes", limitSetting}}));
    storeRepeating(1, "2026-01-01 12:00:00", "1wake-program", "1");
    tickAt(12, 0, 0);
    for (int round = 2; round <= 4; ++round) {
        m_fakes->sound.finish();
        QCOMPARE(m_fakes->sound.played.size(), round);
        QVERIFY(m_fakes->sound.isPlaying());
    }
    // Rounds are no answer: the program and the countdown wait.
    QVERIFY(m_fakes->launcher.started.isEmpty());
    QVERIFY(!countdown());

    // A second before the limit the sound goes on; at the limit it stops.
    tickAt(12, limitMinutes - 1, 59);
    QCOMPARE(m_fakes->sound.stops, 0);
    tickAt(12, limitMinutes, 0);
    QCOMPARE(m_fakes->sound.stops, 1);
    QCoreApplication::processEvents(); // the stopped sound reports its end
    QCOMPARE(m_fakes->sound.played.size(), 4);
    QVERIFY(!m_fakes->sound.isPlaying());
    QVERIFY(notice() && notice()->isVisible());
    QVERIFY(m_fakes->launcher.started.isEmpty());

    click(notice(), "acceptButton");
    QCOMPARE(m_fakes->launcher.started, QStringList{"wake-program"});
    QVERIFY(countdown());
    click(countdown(), "cancelButton");
}

void TestAlarmCenter::answerEndsTheRepeating_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("finishes"); // the program and the countdown follow
    QTest::newRow("Accept") << "acceptButton" << true;
    QTest::newRow("close box") << "close" << true;
    QTest::newRow("Snooze") << "snoozeButton" << false;
    QTest::newRow("Modify") << "modifyButton" << false;
    QTest::newRow("Delete") << "deleteButton" << false;
}

void TestAlarmCenter::answerEndsTheRepeating()
{
    QFETCH(QString, answer);
    QFETCH(bool, finishes);
    storeRepeating(1, "2026-01-01 12:00:00", "1wake-program", "1");
    tickAt(12, 0, 0);
    m_fakes->sound.finish();
    QVERIFY(m_fakes->sound.isPlaying());

    if (answer == QStringLiteral("close"))
        notice()->close();
    else
        click(notice(), answer.toLatin1().constData());
    QCOMPARE(m_fakes->sound.stops, 1);
    QCoreApplication::processEvents();
    QVERIFY(!m_fakes->sound.isPlaying());
    QCOMPARE(m_fakes->sound.played.size(), 2);
    QCOMPARE(m_fakes->launcher.started.size(), finishes ? 1 : 0);
    QCOMPARE(bool(countdown()), finishes);
    if (countdown())
        click(countdown(), "cancelButton");
    if (answer == QStringLiteral("modifyButton")) {
        QTRY_VERIFY(editor());
        click(editor(), "closeButton");
    }
}

void TestAlarmCenter::snoozeRingsAgain()
{
    storeRepeating(1, "2026-01-01 12:00:00", "1wake-program");
    m_center->rebuildAlarmMenu(m_settings->read());
    tickAt(12, 0, 0);
    QCOMPARE(notice()->findChild<QSpinBox *>("snoozeMinutesBox")->value(), 10);
    tickAt(12, 0, 30);
    snoozeFor(notice(), 7);
    QVERIFY(!notice());
    QCOMPARE(snoozeOf(1), QStringLiteral("2026-01-01 12:07:30"));
    QCOMPARE(m_settings->read().value(u"Alarm Options", u"SnoozeMinutes"), QStringLiteral("7"));
    QCOMPARE(menuEntries(), QStringList{"Alarm 1 (snoozed until 12:07)=1"});
    QCoreApplication::processEvents();
    QVERIFY(m_fakes->launcher.started.isEmpty());

    for (int second = 31; second < 60; ++second)
        tickAt(12, 0, second);
    tickAt(12, 7, 29);
    QVERIFY(!notice());
    tickAt(12, 7, 30);
    QVERIFY(notice());
    QCOMPARE(shownMessage(), QStringLiteral("Wake"));
    QCOMPARE(m_fakes->sound.played.size(), 2);
    // The notice offers the length used last.
    QCOMPARE(notice()->findChild<QSpinBox *>("snoozeMinutesBox")->value(), 7);

    // Snoozed again, from the snoozed ring.
    snoozeFor(notice(), 60);
    QCOMPARE(snoozeOf(1), QStringLiteral("2026-01-01 13:07:30"));
    tickAt(13, 7, 30);
    QVERIFY(notice());
    QVERIFY(m_fakes->launcher.started.isEmpty());

    // Accept ends it: the program runs, the snooze is gone, the menu says so.
    click(notice(), "acceptButton");
    QCOMPARE(m_fakes->launcher.started, QStringList{"wake-program"});
    QCOMPARE(snoozeOf(1), QStringLiteral("0"));
    QCOMPARE(menuEntries(), QStringList{"Alarm 1=1"});
}

void TestAlarmCenter::snoozedAlarmSurvivesARestart()
{
    storeRepeating(3, "2026-01-01 12:00:00");
    tickAt(12, 0, 0);
    snoozeFor(notice(), 10);

    // Horavia ends and starts again before the snooze is over.
    m_center.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fakes->clock.setLocal(2026, 1, 1, 12, 5, 0);
    startCenter();
    QCOMPARE(menuEntries(), QStringList{"Alarm 1 (snoozed until 12:10)=3"});
    tickAt(12, 9, 59);
    QVERIFY(!notice());
    tickAt(12, 10, 0);
    QVERIFY(notice());
    QCOMPARE(notice()->slot(), 3);
    click(notice(), "acceptButton");
}

void TestAlarmCenter::snoozeDroppedByDeleteAndEdit_data()
{
    QTest::addColumn<bool>("edit"); // else delete
    QTest::newRow("deleted") << false;
    QTest::newRow("edited") << true;
}

void TestAlarmCenter::snoozeDroppedByDeleteAndEdit()
{
    QFETCH(bool, edit);
    storeRepeating(1, "2026-01-01 12:00:00");
    tickAt(12, 0, 0);
    snoozeFor(notice(), 10);
    m_center->editAlarm(1, QStringLiteral("Alarm 1"));
    click(editor(), edit ? "okButton" : "deleteButton");
    QTRY_VERIFY(!editor());
    QCOMPARE(snoozeOf(1), edit ? QStringLiteral("0") : QStringLiteral("<none>"));
    for (int minute = 1; minute <= 10; ++minute)
        tickAt(12, minute, 0);
    QVERIFY(!notice());
}

void TestAlarmCenter::soundEndedBySnoozeKeepsTheProgram()
{
    // An alarm that plays once: Snooze during its sound holds back its program and
    // countdown for the snoozed ring, which finishes as usual.
    store(1, EveryDay, "2026-01-01 12:00:00", "Once", "1", "1once-program", "1");
    tickAt(12, 0, 0);
    snoozeFor(notice(), 1);
    QCoreApplication::processEvents();
    QVERIFY(m_fakes->launcher.started.isEmpty());
    QVERIFY(!countdown());

    tickAt(12, 1, 0);
    QCOMPARE(m_fakes->sound.played.size(), 2);
    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, QStringList{"once-program"});
    QVERIFY(countdown());
    click(countdown(), "cancelButton");
    click(notice(), "acceptButton");
    QCOMPARE(snoozeOf(1), QStringLiteral("0"));
}

void TestAlarmCenter::snoozeAfterTheProgramRanDoesNotRunItAgain()
{
    // An alarm that plays once ran its program and countdown when its sound ended; snoozed
    // after that, it rings again but does not run them twice.
    store(1, EveryDay, "2026-01-01 12:00:00", "Once", "1", "1once-program", "1");
    tickAt(12, 0, 0);
    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, QStringList{"once-program"});
    click(countdown(), "cancelButton");
    snoozeFor(notice(), 1);

    tickAt(12, 1, 0);
    QVERIFY(notice());
    QCOMPARE(m_fakes->sound.played.size(), 2);
    m_fakes->sound.finish();
    click(notice(), "acceptButton");
    QCOMPARE(m_fakes->launcher.started, QStringList{"once-program"});
    QVERIFY(!countdown());

    // The next day's ring is a ring of its own again.
    tickAt(12, 0, 0, 2);
    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, (QStringList{"once-program", "once-program"}));
    click(countdown(), "cancelButton");
    click(notice(), "acceptButton");
}

void TestAlarmCenter::twentyAlarmsInOneSecond()
{
    for (AlarmSlot slot = 1; slot <= 20; ++slot)
        store(slot, EveryDay, "2026-01-01 12:00:00", QStringLiteral("message %1").arg(slot), "1");
    tickAt(12, 0, 0);
    const QList<AlarmNotice *> notices = m_center->ringer()->notices();
    QCOMPARE(notices.size(), 20);
    for (AlarmSlot slot = 1; slot <= 20; ++slot) {
        AlarmNotice *shown = notices.at(slot - 1);
        QCOMPARE(shown->slot(), slot);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->findChild<QPlainTextEdit *>("messageText")->toPlainText(),
                 QStringLiteral("message %1").arg(slot));
    }
    // No notice lies exactly on the one before it.
    QVERIFY(notices.at(0)->pos() != notices.at(1)->pos());

    // The sounds play one after another.
    for (int played = 1; played <= 20; ++played) {
        QCOMPARE(m_fakes->sound.played.size(), played);
        m_fakes->sound.finish();
    }
    QCOMPARE(m_fakes->sound.played.size(), 20);
    QCOMPARE(m_center->ringer()->notices().size(), 20);
}

void TestAlarmCenter::secondAlarmDuringALongSound()
{
    // A repeating alarm rings round after round; a second alarm shows its notice at once,
    // and its sound takes a turn after the round that plays.
    storeRepeating(1, "2026-01-01 12:00:00");
    store(2, EveryDay, "2026-01-01 12:00:30", "Tea", "1/home/u/tea.wav", "1tea-program");
    tickAt(12, 0, 0);
    m_fakes->sound.finish(); // the second round plays
    tickAt(12, 0, 30);
    QCOMPARE(m_center->ringer()->notices().size(), 2);
    QCOMPARE(noticeOf(2)->findChild<QPlainTextEdit *>("messageText")->toPlainText(),
             QStringLiteral("Tea"));
    QCOMPARE(m_fakes->sound.played.size(), 2);

    m_fakes->sound.finish();
    QCOMPARE(m_fakes->sound.played.last(), QStringLiteral("/home/u/tea.wav"));
    QVERIFY(m_fakes->launcher.started.isEmpty());
    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, QStringList{"tea-program"});
    // Then the repeating alarm's next round.
    QCOMPARE(m_fakes->sound.played.size(), 4);
    QCOMPARE(m_fakes->sound.played.last(), dataFile("Wav/Wav.WAV"));
    QVERIFY(noticeOf(1) && noticeOf(2));
}

void TestAlarmCenter::programThatCannotStartIsReported()
{
    m_fakes->launcher.failing = QStringList{"/no/such/program"};
    m_fakes->launcher.failureReason = QStringLiteral("/no/such/program does not exist");
    store(1, EveryDay, "2026-01-01 12:00:00", "Silent", "0", "1/no/such/program");
    store(2, EveryDay, "2026-01-01 12:00:00", "Loud", "1", "1/no/such/program");
    tickAt(12, 0, 0);
    // In the notice of the alarm, under its message.
    auto *failure = noticeOf(1)->findChild<QLabel *>("programFailureText");
    QVERIFY(failure->isVisible());
    QCOMPARE(failure->text(), QStringLiteral("The program could not be started: "
                                             "/no/such/program does not exist"));
    QVERIFY(!noticeOf(2)->findChild<QLabel *>("programFailureText")->isVisible());
    QVERIFY(m_fakes->messages.shown.empty());

    // The notice was answered before the program's turn: a warning of its own.
    click(noticeOf(2), "acceptButton");
    QCoreApplication::processEvents();
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes->messages.shown.front().text,
             QStringLiteral("The program could not be started: /no/such/program does not exist"));
}

QTEST_MAIN(TestAlarmCenter)
#include "tst_AlarmCenter.moc"

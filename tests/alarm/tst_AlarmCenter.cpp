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
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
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

    void noticeAccept();
    void noticeDelete();
    void noticeDeleteOfDeletedAlarm();
    void noticeModify();
    void answerDuringSound_data();
    void answerDuringSound();
    void editorOpensDuringASound();
    void closeWindowsDuringSound();
    void alarmRemovedWhileWaitingDoesNotRing();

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
    AlarmNotice *notice() const { return m_center->ringer()->notice(); }
    ShutdownCountdown *countdown() const { return m_center->ringer()->countdown(); }
    AlarmEditor *editor() const { return m_center->editor(); }
    QString shownMessage() const;
    // The rows of the "Missed Alarms" window, "due time|message"; none when it is closed.
    QStringList missedRows() const;
    // Starts the center, as a start of the program does.
    void startCenter();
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
    m_alarmTimer = new QMenu(QStringLiteral("Alarm Timer"), m_mainWindow.get());
    m_alarmTimer->addAction(QStringLiteral("New Alarm..."));
    m_alarmTimer->addSeparator();
    m_center = std::make_unique<AlarmCenter>(m_fakes->platform(), *m_settings, *m_lastCheck,
                                             m_mainWindow.get(), m_alarmTimer, &m_files);
    m_center->rebuildAlarmMenu(m_settings->read());
    // The check has seen the second before each test's first tick.
    m_center->check(m_settings->read());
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

void TestAlarmCenter::startCenter()
{
    m_center = std::make_unique<AlarmCenter>(m_fakes->platform(), *m_settings, *m_lastCheck,
                                             m_mainWindow.get(), m_alarmTimer, &m_files);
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

    // The check goes on every second while the first sound plays; what comes due waits.
    for (int second = 0; second <= 5; ++second)
        tickAt(12, 0, second);
    QCOMPARE(m_fakes->sound.played.size(), 1);
    QCOMPARE(m_fakes->launcher.started, QStringList());
    QCOMPARE(shownMessage(), QStringLiteral("first"));

    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, QStringList{"first"});
    QCOMPARE(m_fakes->sound.played.size(), 2);
    QCOMPARE(shownMessage(), QStringLiteral("second"));

    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, (QStringList{"first", "second", "third"}));
    QCOMPARE(shownMessage(), QStringLiteral("third"));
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
    startCenter();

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
        return formatAlarmTime(m_lastCheck->read().value_or(QDateTime()));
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
    startCenter();
    tickAt(13, 2, 0);
    QCOMPARE(stored(), QStringLiteral("2026-01-01 13:02:00"));
}

void TestAlarmCenter::noticeAccept()
{
    store(1, EveryDay, "2026-01-01 12:00:00", "Tea");
    store(2, TodayOnly, "2026-01-01 12:00:00", "Cake");
    m_center->rebuildAlarmMenu(m_settings->read());
    tickAt(12, 0, 0);
    const QByteArray before = readWholeFile(m_settings->path());
    const QStringList entries = menuEntries();

    click(notice(), "acceptButton");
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

    if (answer == QStringLiteral("close"))
        notice()->close();
    else
        click(notice(), answer.toLatin1().constData());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The answer ends the sound; the same alarm's program and the later alarm follow.
    QCOMPARE(m_fakes->sound.stops, 1);
    QTRY_COMPARE(m_fakes->launcher.started, (QStringList{"same-alarm", "later-alarm"}));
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
    m_center->closeWindows();
    QCOMPARE(m_fakes->sound.stops, 1);
    QCoreApplication::processEvents(); // the stopped sound reports its end
    QVERIFY(m_fakes->launcher.started.isEmpty());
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
    store(2, EveryDay, "2026-01-01 12:00:00", "0", "0", "1second", "1");
    tickAt(12, 0, 0);
    // Removed from the file while the first alarm's sound plays (by hand, say).
    QVERIFY(m_settings->removeSection(u"Alarm2"));
    m_fakes->sound.finish();
    QCOMPARE(m_fakes->launcher.started, QStringList{"first"});
    QVERIFY(!countdown());
    QCOMPARE(notice()->slot(), 1);
    click(notice(), "acceptButton");
}

QTEST_MAIN(TestAlarmCenter)
#include "tst_AlarmCenter.moc"

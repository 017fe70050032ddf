// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmCenter.h"

#include "FakePlatform.h"
#include "TestFiles.h"
#include "alarm/Alarm.h"
#include "alarm/AlarmTips.h"
#include "alarm/ShutdownCountdown.h"
#include "platform/DataFolder.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The alarm subsystem as the main window drives it: the menu, the once-a-second check
// with its notice, sound, program and countdown, and the editor's openers.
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

    void nothingStored();
    void twoAlarmsInOneSecond();
    void noticeIsShownBeforeTheSound();
    void missingCloseInfoStartsTheCountdown();
    void oneCountdownAtATime();
    void badRecordDoesNotSilenceOthers();
    void failingProgramSkipsOnlyItself();
    void secondsHiddenBySoundRingLate();
    void suspendedGapIsNotMadeUp();
    void clockSetBackDoesNotRingTwice();

    void noticeAccept();
    void noticeDelete();
    void noticeDeleteOfDeletedAlarm();
    void noticeModify();
    void modifyOfDeletedAlarmOpensNew();
    void answerDuringSound_data();
    void answerDuringSound();
    void editorRequestedDuringSoundWaitsForTheCheck();
    void closeWindowsDuringSound();
    void alarmRemovedDuringSoundDoesNotRing();

private:
    void store(AlarmSlot slot, const QString &days, const QString &time,
               const QString &message = QStringLiteral("0"),
               const QString &wav = QStringLiteral("0"), const QString &exe = QStringLiteral("0"),
               const QString &close = QStringLiteral("0"));
    // Sets the local clock and runs the check, as one tick does.
    void tickAt(int hour, int minute, int second, int day = 1);
    QStringList menuEntries() const;
    template <typename T> static QList<T *> openWindows();
    AlarmTips *notice() const;
    ShutdownCountdown *countdown() const;
    // Runs action on the alarm editor as soon as one is open.
    void whenEditorOpens(std::function<void(QDialog *)> action);
    // Waits until no alarm editor is open any more.
    static void waitForEditorClosed();
    static void click(QWidget *window, const char *button);

    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<QWidget> m_mainWindow;
    QMenu *m_alarmTimer = nullptr;
    std::unique_ptr<AlarmCenter> m_center;
    std::unique_ptr<QObject> m_polls; // whenEditorOpens' timers, gone with each test
};

void TestAlarmCenter::init()
{
    QFile::remove(SettingsPath());
    m_polls = std::make_unique<QObject>();
    m_fakes = std::make_unique<FakePlatform>();
    m_fakes->clock.setLocal(2026, 1, 1, 11, 59, 59);
    m_mainWindow = std::make_unique<QWidget>();
    m_alarmTimer = new QMenu(QStringLiteral("Alarm Timer"), m_mainWindow.get());
    m_alarmTimer->addAction(QStringLiteral("New Alarm..."));
    m_alarmTimer->addSeparator();
    m_center = std::make_unique<AlarmCenter>(m_fakes->platform(), m_mainWindow.get(), m_alarmTimer);
    m_center->RebuildAlarmMenu();
    // The check has seen the second before each test's first tick.
    m_center->AlarmYesNo();
}

void TestAlarmCenter::cleanup()
{
    m_polls.reset();
    m_center.reset();
    m_mainWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(openWindows<QDialog>().isEmpty());
    m_fakes.reset();
}

void TestAlarmCenter::store(AlarmSlot slot, const QString &days, const QString &time,
                            const QString &message, const QString &wav, const QString &exe,
                            const QString &close)
{
    WriteAlarmRecord(SettingsPath(), AlarmSection(slot), {time, days, message, wav, exe, close});
}

void TestAlarmCenter::tickAt(int hour, int minute, int second, int day)
{
    m_fakes->clock.setLocal(2026, 1, day, hour, minute, second);
    m_center->AlarmYesNo();
}

QStringList TestAlarmCenter::menuEntries() const
{
    QStringList entries;
    const QList<QAction *> actions = m_alarmTimer->actions();
    for (qsizetype i = 2; i < actions.size(); ++i)
        entries << actions[i]->text() + QLatin1Char('=') + actions[i]->data().toString();
    return entries;
}

template <typename T> QList<T *> TestAlarmCenter::openWindows()
{
    QList<T *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
            windows << window;
    }
    return windows;
}

AlarmTips *TestAlarmCenter::notice() const
{
    const QList<AlarmTips *> notices = openWindows<AlarmTips>();
    return notices.size() == 1 ? notices.front() : nullptr;
}

ShutdownCountdown *TestAlarmCenter::countdown() const
{
    const QList<ShutdownCountdown *> countdowns = openWindows<ShutdownCountdown>();
    return countdowns.size() == 1 ? countdowns.front() : nullptr;
}

void TestAlarmCenter::whenEditorOpens(std::function<void(QDialog *)> action)
{
    auto *poll = new QTimer(m_polls.get());
    connect(poll, &QTimer::timeout, this, [poll, action] {
        const QList<Alarm *> editors = openWindows<Alarm>();
        if (editors.isEmpty())
            return;
        poll->stop();
        poll->deleteLater();
        action(editors.constFirst());
    });
    poll->start(5);
}

void TestAlarmCenter::waitForEditorClosed()
{
    QTRY_VERIFY(openWindows<Alarm>().isEmpty());
}

void TestAlarmCenter::click(QWidget *window, const char *button)
{
    auto *found = window->findChild<QAbstractButton *>(QString::fromLatin1(button));
    QVERIFY2(found, button);
    found->click();
}

void TestAlarmCenter::menuNumbering()
{
    QCOMPARE(menuEntries(), QStringList());
    store(9, EveryDayMask, "2026-01-01 07:00:00");
    store(2, EveryDayMask, "2026-01-01 07:00:00");
    store(5, EveryDayMask, "2026-01-01 07:00:00");
    WriteSetting(SettingsPath(), "Alarm3", "ATime", "2026-01-01 07:00:00"); // no ADays
    store(21, EveryDayMask, "2026-01-01 07:00:00");

    m_center->RebuildAlarmMenu();
    QCOMPARE(menuEntries(), (QStringList{"Alarm 1=Alarm2", "Alarm 2=Alarm5", "Alarm 3=Alarm9"}));
    QCOMPARE(m_center->state().AlarmMenuCount, 3);
    QCOMPARE(m_alarmTimer->actions().at(0)->text(), QStringLiteral("New Alarm..."));
    QVERIFY(m_alarmTimer->actions().at(1)->isSeparator());

    m_center->DeleteAlarm("Alarm5");
    QCOMPARE(menuEntries(), (QStringList{"Alarm 1=Alarm2", "Alarm 2=Alarm9"}));

    m_center->DeleteAlarm("Alarm2");
    m_center->DeleteAlarm("Alarm9");
    QCOMPARE(menuEntries(), QStringList());
    QCOMPARE(m_center->state().AlarmMenuCount, 0);
    QCOMPARE(m_alarmTimer->actions().size(), 2);
}

void TestAlarmCenter::newAlarmTakesTheLowestFreeSlot()
{
    for (AlarmSlot slot = 1; slot <= 5; ++slot)
        store(slot, EveryDayMask, "2026-01-01 07:00:00");
    m_center->DeleteAlarm("Alarm3");

    whenEditorOpens([](QDialog *editor) {
        editor->findChild<QRadioButton *>("EveryDay")->click();
        click(editor, "OK");
    });
    m_center->NewAlarm();
    waitForEditorClosed();

    QCOMPARE(ReadSetting(SettingsPath(), "Alarm3", "ADays"), EveryDayMask);
    QCOMPARE(ReadSetting(SettingsPath(), "Alarm3", "ATime"), QStringLiteral("2026-01-01 11:59:59"));
    QCOMPARE(m_center->state().NewAlarmSlot, std::optional<AlarmSlot>(3));
    QCOMPARE(menuEntries().size(), 5);
    QCOMPARE(menuEntries().at(2), QStringLiteral("Alarm 3=Alarm3"));
}

void TestAlarmCenter::editorCaptions()
{
    store(2, EveryDayMask, "2026-01-01 07:00:00");
    store(7, EveryDayMask, "2026-01-01 08:00:00");
    m_center->RebuildAlarmMenu();

    QString caption;
    auto closeIt = [&caption](QDialog *editor) {
        caption = editor->windowTitle();
        click(editor, "Close");
    };

    whenEditorOpens(closeIt);
    m_center->NewAlarm();
    waitForEditorClosed();
    QCOMPARE(caption, QStringLiteral("New Alarm"));
    QVERIFY(!m_center->state().EditingExisting);

    // The menu's second entry, whose section is Alarm7.
    whenEditorOpens(closeIt);
    m_alarmTimer->actions().at(3)->trigger();
    waitForEditorClosed();
    QCOMPARE(caption, QStringLiteral("Alarm 2"));
    QVERIFY(m_center->state().EditingExisting);
    QCOMPARE(m_center->state().CurrentAlarmSection, QStringLiteral("Alarm7"));
    QCOMPARE(m_center->state().EditedAlarm.ATime, QStringLiteral("2026-01-01 08:00:00"));
}

void TestAlarmCenter::editorOpensOnce()
{
    int editors = 0;
    whenEditorOpens([&](QDialog *editor) {
        m_center->NewAlarm(); // already open: brought to the front, nothing more
        editors = openWindows<Alarm>().size();
        click(editor, "Close");
    });
    m_center->NewAlarm();
    waitForEditorClosed();
    QCOMPARE(editors, 1);
}

void TestAlarmCenter::nothingStored()
{
    tickAt(12, 0, 0);
    QVERIFY(!m_center->state().AnyAlarmDefined);
    QVERIFY(openWindows<QDialog>().isEmpty());

    store(4, TodayOnlyMask, "2026-01-01 08:00:00"); // passed: never rings, stays listed
    tickAt(12, 0, 1);
    QVERIFY(m_center->state().AnyAlarmDefined);
    QVERIFY(openWindows<QDialog>().isEmpty());
}

void TestAlarmCenter::twoAlarmsInOneSecond()
{
    store(7, EveryDayMask, "2026-01-01 12:00:00", "second", "1", "1two");
    store(3, TodayOnlyMask, "2026-01-01 12:00:00", "first", "0", "1one");

    tickAt(12, 0, 0);
    QCOMPARE(m_fakes->launcher.started, (QStringList{"one", "two"}));
    QCOMPARE(openWindows<AlarmTips>().size(), 1);
    QVERIFY(notice());
    QCOMPARE(notice()->windowTitle(), QStringLiteral(" Message"));
    QCOMPARE(notice()->TempAlarmName, QStringLiteral("Alarm7"));
    QCOMPARE(notice()->findChild<QPlainTextEdit *>("Message")->toPlainText(),
             QStringLiteral("second"));
    QCOMPARE(m_fakes->sound.played, QStringList{DataFile("Wav/Wav.WAV")});
    QVERIFY(!countdown());

    // Each rings once.
    tickAt(12, 0, 1);
    QCOMPARE(m_fakes->launcher.started.size(), 2);
}

void TestAlarmCenter::noticeIsShownBeforeTheSound()
{
    store(1, EveryDayMask, "2026-01-01 12:00:00", "Two\\nlines", "1/home/u/gong.wav");
    QString shownDuringSound;
    m_fakes->sound.whilePlaying = [&] {
        if (AlarmTips *tips = notice())
            shownDuringSound = tips->findChild<QPlainTextEdit *>("Message")->toPlainText();
    };
    tickAt(12, 0, 0);
    QCOMPARE(shownDuringSound, QStringLiteral("Two\nlines"));
    QCOMPARE(m_fakes->sound.played, QStringList{"/home/u/gong.wav"});
}

void TestAlarmCenter::missingCloseInfoStartsTheCountdown()
{
    WriteSetting(SettingsPath(), "Alarm1", "ATime", "2026-01-01 12:00:00");
    WriteSetting(SettingsPath(), "Alarm1", "ADays", EveryDayMask);

    tickAt(12, 0, 0);
    QVERIFY(notice());
    QVERIFY(notice()->findChild<QPlainTextEdit *>("Message")->toPlainText().isEmpty());
    QVERIFY(countdown());
    QCOMPARE(countdown()->secondsLeft(), ShutdownCountdown::Seconds);
    QCOMPARE(m_fakes->power.powerOffs, 0);

    // The notice's buttons leave the countdown alone.
    click(notice(), "Accept");
    QVERIFY(countdown());
    for (int second = 0; second < ShutdownCountdown::Seconds; ++second)
        countdown()->tick();
    QCOMPARE(m_fakes->power.powerOffs, 1);
}

void TestAlarmCenter::oneCountdownAtATime()
{
    store(1, EveryDayMask, "2026-01-01 12:00:00", "0", "0", "0", "1");
    store(2, EveryDayMask, "2026-01-01 12:00:10", "0", "0", "0", "1");
    tickAt(12, 0, 0);
    ShutdownCountdown *first = countdown();
    QVERIFY(first);
    for (int second = 0; second < 10; ++second)
        first->tick();

    for (int second = 1; second <= 10; ++second)
        tickAt(12, 0, second);
    QCOMPARE(openWindows<ShutdownCountdown>(), QList<ShutdownCountdown *>{first});
    QCOMPARE(first->secondsLeft(), ShutdownCountdown::Seconds - 10);
    QCOMPARE(notice()->TempAlarmName, QStringLiteral("Alarm2"));

    click(first, "Cancel");
    QVERIFY(!countdown());
    QCOMPARE(m_fakes->power.powerOffs, 0);
}

void TestAlarmCenter::badRecordDoesNotSilenceOthers()
{
    store(1, EveryDayMask, "never", "0", "0", "1bad-every-day");
    store(2, "011x11111", "2026-01-01 12:00:00", "0", "0", "1bad-mask");
    store(3, TodayOnlyMask, "2026-13-01 12:00:00", "0", "0", "1bad-date");
    store(4, EveryDayMask, "2026-01-01 12:00:00", "good", "0", "1good");
    tickAt(12, 0, 0);
    // Thursday is position 6 of "011x11111": still "1".
    QCOMPARE(m_fakes->launcher.started, (QStringList{"bad-mask", "good"}));
    QCOMPARE(notice()->TempAlarmName, QStringLiteral("Alarm4"));
}

void TestAlarmCenter::failingProgramSkipsOnlyItself()
{
    store(1, EveryDayMask, "2026-01-01 12:00:00", "0", "0", "1/no/such/program", "1");
    store(2, EveryDayMask, "2026-01-01 12:00:00", "0", "0", "1next");
    m_fakes->launcher.failing = QStringList{"/no/such/program"};
    tickAt(12, 0, 0);
    QVERIFY(countdown());
    QCOMPARE(m_fakes->launcher.started, QStringList{"next"});
}

void TestAlarmCenter::secondsHiddenBySoundRingLate()
{
    store(1, EveryDayMask, "2026-01-01 12:00:00", "0", "1", "1first");
    store(2, EveryDayMask, "2026-01-01 12:00:02", "0", "0", "1second");
    store(3, EveryDayMask, "2026-01-01 12:00:04", "0", "0", "1third");
    m_fakes->sound.secondsPerSound = 5;

    tickAt(12, 0, 0);
    QCOMPARE(m_fakes->clock.local().time(), QTime(12, 0, 5));
    QCOMPARE(m_fakes->launcher.started, QStringList{"first"});

    m_center->AlarmYesNo(); // the next tick, at 12:00:05
    QCOMPARE(m_fakes->launcher.started, (QStringList{"first", "second", "third"}));
    for (int second = 6; second <= 20; ++second)
        tickAt(12, 0, second);
    QCOMPARE(m_fakes->launcher.started.size(), 3);
}

void TestAlarmCenter::suspendedGapIsNotMadeUp()
{
    store(1, EveryDayMask, "2026-01-01 12:03:00", "0", "0", "1missed");
    store(2, TodayOnlyMask, "2026-01-01 12:05:00", "0", "0", "0", "1");
    store(3, EveryDayMask, "2026-01-01 12:10:30", "0", "0", "1on-waking");
    tickAt(12, 0, 0);
    tickAt(12, 10, 30); // ten minutes later
    QCOMPARE(m_fakes->launcher.started, QStringList{"on-waking"});
    QVERIFY(!countdown());

    // A gap of up to five minutes is made up, late.
    store(4, EveryDayMask, "2026-01-01 12:12:00", "0", "0", "1late");
    tickAt(12, 15, 30);
    QCOMPARE(m_fakes->launcher.started, (QStringList{"on-waking", "late"}));
}

void TestAlarmCenter::clockSetBackDoesNotRingTwice()
{
    store(1, EveryDayMask, "2026-01-01 12:00:05", "0", "0", "1ring");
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
}

void TestAlarmCenter::noticeAccept()
{
    store(1, EveryDayMask, "2026-01-01 12:00:00", "Tea");
    store(2, TodayOnlyMask, "2026-01-01 12:00:00", "Cake");
    m_center->RebuildAlarmMenu();
    tickAt(12, 0, 0);
    const QByteArray before = readWholeFile(SettingsPath());
    const QStringList entries = menuEntries();

    click(notice(), "Accept");
    QVERIFY(!notice());
    QCOMPARE(readWholeFile(SettingsPath()), before);
    QCOMPARE(menuEntries(), entries);
    QCOMPARE(m_fakes->sound.stops, 0);

    // The close box does the same, and the every-day alarm rings again the next day.
    tickAt(12, 0, 0, 2);
    QVERIFY(notice());
    QCOMPARE(notice()->TempAlarmName, QStringLiteral("Alarm1"));
    notice()->close();
    QVERIFY(!notice());
    QCOMPARE(readWholeFile(SettingsPath()), before);
}

void TestAlarmCenter::noticeDelete()
{
    store(1, EveryDayMask, "2026-01-01 07:00:00");
    store(2, "001000100", "2026-01-01 12:00:00");
    m_center->RebuildAlarmMenu();
    // 2026-01-02 is a Friday.
    tickAt(12, 0, 0, 2);
    QCOMPARE(notice()->TempAlarmName, QStringLiteral("Alarm2"));

    click(notice(), "Delete");
    QVERIFY(!notice());
    QVERIFY(!readWholeFile(SettingsPath()).contains("[Alarm2]"));
    QCOMPARE(menuEntries(), QStringList{"Alarm 1=Alarm1"});
}

void TestAlarmCenter::noticeDeleteOfDeletedAlarm()
{
    store(1, EveryDayMask, "2026-01-01 12:00:00");
    store(2, EveryDayMask, "2026-01-01 07:00:00");
    m_center->RebuildAlarmMenu();
    tickAt(12, 0, 0);
    DeleteSection(SettingsPath(), "Alarm1"); // as the editor's Delete would, meanwhile
    const QByteArray before = readWholeFile(SettingsPath());
    QCOMPARE(menuEntries().size(), 2);

    click(notice(), "Delete");
    QCOMPARE(readWholeFile(SettingsPath()), before);
    QCOMPARE(menuEntries(), QStringList{"Alarm 1=Alarm2"});
}

void TestAlarmCenter::noticeModify()
{
    store(4, EveryDayMask, "2026-01-01 12:00:00", "Tea");
    tickAt(12, 0, 0);

    QString caption;
    bool noticeOpen = true;
    whenEditorOpens([&](QDialog *editor) {
        caption = editor->windowTitle();
        noticeOpen = notice() != nullptr;
        click(editor, "Close");
    });
    click(notice(), "Modify");
    QTRY_COMPARE(caption, QStringLiteral(" Alarm"));
    QVERIFY(!noticeOpen);
    QVERIFY(m_center->state().EditingExisting);
    QCOMPARE(m_center->state().CurrentAlarmSection, QStringLiteral("Alarm4"));
    QCOMPARE(m_center->state().EditedAlarm.AMessage, QStringLiteral("Tea"));
}

void TestAlarmCenter::modifyOfDeletedAlarmOpensNew()
{
    store(4, EveryDayMask, "2026-01-01 12:00:00", "Tea");
    tickAt(12, 0, 0);
    DeleteSection(SettingsPath(), "Alarm4");

    QString caption;
    bool deleteEnabled = true;
    whenEditorOpens([&](QDialog *editor) {
        caption = editor->windowTitle();
        deleteEnabled = editor->findChild<QPushButton *>("Delete")->isEnabled();
        click(editor, "Close");
    });
    click(notice(), "Modify");
    QTRY_COMPARE(caption, QStringLiteral("New Alarm"));
    QVERIFY(!deleteEnabled);
    QVERIFY(!m_center->state().EditingExisting);
}

void TestAlarmCenter::answerDuringSound_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stillStored");
    QTest::addColumn<QString>("editorCaption"); // empty: no editor opens

    QTest::newRow("Accept") << "Accept" << true << "";
    QTest::newRow("close box") << "close" << true << "";
    QTest::newRow("Delete") << "Delete" << false << "";
    QTest::newRow("Modify") << "Modify" << true << " Alarm";
}

void TestAlarmCenter::answerDuringSound()
{
    QFETCH(QString, answer);
    QFETCH(bool, stillStored);
    QFETCH(QString, editorCaption);

    store(1, EveryDayMask, "2026-01-01 12:00:00", "Wake", "1", "1same-alarm");
    store(2, EveryDayMask, "2026-01-01 12:00:00", "Later", "0", "1later-alarm");
    bool modalDuringCheck = false;
    m_fakes->sound.whilePlaying = [&] {
        if (answer == QStringLiteral("close"))
            notice()->close();
        else
            click(notice(), answer.toLatin1().constData());
        modalDuringCheck = QApplication::activeModalWidget() != nullptr;
    };
    QString caption;
    whenEditorOpens([&](QDialog *editor) {
        caption = editor->windowTitle();
        click(editor, "Close");
    });

    tickAt(12, 0, 0);
    QCOMPARE(m_fakes->sound.stops, 1);
    QVERIFY(!modalDuringCheck);
    // The check went on: the same alarm's program and the later alarm.
    QCOMPARE(m_fakes->launcher.started, (QStringList{"same-alarm", "later-alarm"}));
    QCOMPARE(notice()->TempAlarmName, QStringLiteral("Alarm2"));
    QCOMPARE(AlarmSlotInUse(SettingsPath(), 1), stillStored);

    if (editorCaption.isEmpty()) {
        QTest::qWait(20);
        QVERIFY(caption.isEmpty());
    } else {
        QTRY_COMPARE(caption, editorCaption);
        QCOMPARE(m_center->state().CurrentAlarmSection, QStringLiteral("Alarm1"));
    }
}

void TestAlarmCenter::editorRequestedDuringSoundWaitsForTheCheck()
{
    store(1, EveryDayMask, "2026-01-01 12:00:00", "0", "1", "1after-sound");
    m_fakes->sound.whilePlaying = [&] { m_center->NewAlarm(); };
    QString caption;
    whenEditorOpens([&](QDialog *editor) {
        caption = editor->windowTitle();
        click(editor, "Close");
    });
    tickAt(12, 0, 0);
    QVERIFY(caption.isEmpty());
    QCOMPARE(m_fakes->launcher.started, QStringList{"after-sound"});
    QTRY_COMPARE(caption, QStringLiteral("New Alarm"));
}

void TestAlarmCenter::closeWindowsDuringSound()
{
    store(1, EveryDayMask, "2026-01-01 12:00:00", "0", "1", "1not-started", "1");
    store(2, EveryDayMask, "2026-01-01 12:00:00", "0", "0", "1not-either");
    m_fakes->sound.whilePlaying = [&] { m_center->CloseWindows(); };
    tickAt(12, 0, 0);
    QCOMPARE(m_fakes->sound.stops, 1);
    QVERIFY(m_fakes->launcher.started.isEmpty());
    QVERIFY(!notice());
    QVERIFY(!countdown());

    // Nothing rings any more.
    tickAt(12, 0, 0, 2);
    QVERIFY(!notice());
}

void TestAlarmCenter::alarmRemovedDuringSoundDoesNotRing()
{
    store(1, EveryDayMask, "2026-01-01 12:00:00", "0", "1", "1first");
    store(2, EveryDayMask, "2026-01-01 12:00:00", "0", "0", "1second", "1");
    // Removed from the file while the first alarm's sound plays (by hand, say): its keys
    // would all read "unknown" now, which must not start a program or a shutdown.
    m_fakes->sound.whilePlaying = [] { DeleteSection(SettingsPath(), "Alarm2"); };
    tickAt(12, 0, 0);
    QCOMPARE(m_fakes->launcher.started, QStringList{"first"});
    QVERIFY(!countdown());
    QCOMPARE(notice()->TempAlarmName, QStringLiteral("Alarm1"));
}

QTEST_MAIN(TestAlarmCenter)
#include "tst_AlarmCenter.moc"

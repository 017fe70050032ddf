// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmCenter.h"

#include "alarm/AlarmEditor.h"
#include "alarm/AlarmMenu.h"
#include "alarm/AlarmRinger.h"
#include "alarm/AlarmSchedule.h"
#include "alarm/FileChooser.h"
#include "alarm/LastCheckFile.h"
#include "alarm/MissedAlarmsDialog.h"
#include "clock/LocalTimeRules.h"
#include "platform/MessageBox.h"
#include "platform/SleepMonitor.h"
#include "platform/SystemClock.h"
#include "platform/WindowPlacement.h"
#include "settings/SettingsFile.h"

#include <QWidget>

namespace {

// How often the tick stores the last check, at most.
constexpr qint64 StoreEverySeconds = 60;

} // namespace

AlarmCenter::AlarmCenter(const Platform &platform, SettingsFile &settings, LastCheckFile &lastCheck,
                         QWidget *mainWindow, QMenu *alarmTimerMenu, FileChooser *files,
                         QObject *parent)
    : QObject(parent), m_platform(platform), m_store(settings), m_mainWindow(mainWindow),
      m_ownFiles(files ? nullptr : std::make_unique<QtFileChooser>()),
      m_files(files ? *files : *m_ownFiles), m_menu(new AlarmMenu(alarmTimerMenu, this)),
      m_ringer(new AlarmRinger(m_store, m_platform, mainWindow, this)), m_lastCheck(lastCheck),
      m_closedSince(lastCheck.read())
{
    connect(&m_platform.sleep, &SleepMonitor::aboutToSleep, this, [this] {
        m_asleep = true;
        storeLastCheck();
    });
    connect(&m_platform.sleep, &SleepMonitor::resumed, this, [this] {
        m_asleep = false;
        m_woke = true;
    });
    connect(m_menu, &AlarmMenu::alarmChosen, this, &AlarmCenter::editAlarm);
    // Modify opens the editor once the notice has closed.
    connect(m_ringer, &AlarmRinger::modifyRequested, this, [this](AlarmSlot slot) {
        QMetaObject::invokeMethod(
            this, [this, slot] { editAlarm(slot, AlarmEditor::tr(" Alarm")); },
            Qt::QueuedConnection);
    });
    connect(m_ringer, &AlarmRinger::snoozesChanged, this,
            qOverload<>(&AlarmCenter::rebuildAlarmMenu));
    connect(m_ringer, &AlarmRinger::deleteRequested, this,
            [this](AlarmSlot slot) { deleteAlarm(slot, m_mainWindow); });
}

AlarmCenter::~AlarmCenter()
{
    closeWindows();
}

AlarmEditor *AlarmCenter::editor() const
{
    return m_editor;
}

MissedAlarmsDialog *AlarmCenter::missedAlarms() const
{
    return m_missed;
}

void AlarmCenter::rebuildAlarmMenu(const SettingsSnapshot &settings)
{
    const QList<AlarmSlot> inUse = AlarmStore::slotsInUse(settings);
    const QDateTime now = m_platform.clock.read().local;
    QMap<AlarmSlot, QDateTime> snoozed; // a snooze that has passed is not shown
    for (const AlarmSlot slot : inUse) {
        const std::optional<Alarm> alarm = AlarmStore::alarmIn(settings, slot);
        if (alarm && alarm->snoozedUntil && *alarm->snoozedUntil > now)
            snoozed.insert(slot, *alarm->snoozedUntil);
    }
    m_menu->rebuild(inUse, snoozed);
}

void AlarmCenter::rebuildAlarmMenu()
{
    rebuildAlarmMenu(m_store.read());
}

void AlarmCenter::newAlarm()
{
    openEditor(std::nullopt, tr("New Alarm"));
}

void AlarmCenter::editAlarm(AlarmSlot slot, const QString &caption)
{
    openEditor(slot, caption);
}

void AlarmCenter::openEditor(std::optional<AlarmSlot> slot, const QString &caption)
{
    if (m_closing)
        return;
    if (m_editor) {
        bringToFront(m_editor);
        return;
    }

    std::optional<Alarm> alarm;
    if (slot) {
        alarm = m_store.read(*slot);
        if (!alarm)
            slot.reset(); // deleted meanwhile: a new alarm instead
    }
    m_editedSlot = slot;
    auto *editor = new AlarmEditor(alarm, m_platform.clock.read().local, m_files, m_mainWindow);
    editor->setWindowTitle(slot ? caption : tr("New Alarm"));
    // Not modal: the menus, the tray menu and a ringing alarm's notice stay usable.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // A closed editor is gone for good, even before its deletion comes round.
    connect(editor, &QDialog::finished, this, [this] { m_editor.clear(); });
    connect(editor, &AlarmEditor::saveRequested, this, &AlarmCenter::save);
    connect(editor, &AlarmEditor::deleteRequested, this, [this] {
        if (m_editedSlot && deleteAlarm(*m_editedSlot, m_editor) && m_editor)
            m_editor->accept();
    });
    m_editor = editor;
    centreOnScreen(editor);
    bringToFront(editor);
}

void AlarmCenter::save(const Alarm &alarm)
{
    const SettingsSnapshot before = m_store.read();
    std::optional<AlarmSlot> slot = m_editedSlot;
    if (!slot) {
        slot = AlarmStore::freeSlot(before);
        if (!slot) {
            m_platform.messages.warning(
                m_editor, QStringLiteral("Horavia"),
                tr("All 20 alarm slots are in use. Delete an alarm first."));
            return;
        }
    }
    if (!m_store.write(*slot, alarm)) {
        reportFailure(m_editor, tr("The alarm could not be saved"));
        return;
    }
    // Also for a stored alarm: one deleted from its notice while the editor was open is
    // back in its slot now, and listed again.
    rebuildAlarmMenu();
    if (m_editor)
        m_editor->accept();
    emit alarmSaved(int(AlarmStore::slotsInUse(before).size()));
}

bool AlarmCenter::deleteAlarm(AlarmSlot slot, QWidget *messageParent)
{
    if (!m_store.remove(slot)) {
        reportFailure(messageParent, tr("The alarm could not be deleted"));
        return false;
    }
    rebuildAlarmMenu();
    return true;
}

void AlarmCenter::reportFailure(QWidget *parent, const QString &what)
{
    m_platform.messages.warning(parent, QStringLiteral("Horavia"),
                                tr("%1: %2").arg(what, m_store.errorString()));
}

void AlarmCenter::check(const SettingsSnapshot &settings)
{
    if (m_closing)
        return;
    const ClockReadings now = m_platform.clock.read();
    std::vector<DueAlarm> missed;
    if (m_closedSince)
        missed = dueWhileClosed(settings, now);
    const std::optional<SecondRange> span = m_span.next(now);
    std::vector<DueAlarm> due;
    if (span) {
        if (const std::optional<SecondRange> &skipped = m_span.skipped())
            missed = m_schedule.lastDueAlarms(settings, *skipped);
        due = m_schedule.dueAlarms(settings, *span);
    } else if (const std::optional<SecondRange> &repeated = m_span.repeated()) {
        // The alarm times in it were checked before the clocks went back; a snooze is a
        // moment, not a time of day, and may end in it.
        due = m_schedule.dueSnoozes(settings, *repeated);
    }
    if (!span && due.empty()) {
        if (!missed.empty())
            showMissed(missed, settings);
        return;
    }

    m_rung.takeNew(due, now.local);
    // A shutdown that came due while the machine slept would power it off on waking.
    if (m_asleep || m_woke)
        moveShutdowns(due, missed, settings);
    m_woke = false;
    m_ringer->ring(due, settings);

    if (span)
        m_lastChecked = ClockReadings{now.utc, span->last};
    if (!due.empty() || !m_lastStored.isValid() ||
        qAbs(m_lastStored.secsTo(m_lastChecked.local)) >= StoreEverySeconds)
        storeLastCheck();
    if (!missed.empty())
        showMissed(missed, settings);
}

std::vector<DueAlarm> AlarmCenter::dueWhileClosed(const SettingsSnapshot &settings,
                                                  const ClockReadings &now)
{
    const ClockReadings closedAt = *std::exchange(m_closedSince, std::nullopt);
    QDateTime lastShown = now.local.addSecs(-1);
    if (closedAt.utc.isValid() && closedAt.utc < now.utc) {
        // Time went on while closed: the local clock may have gone back for daylight
        // saving meanwhile, and what it showed before that counts as passed.
        const QDateTime before = now.utc.addSecs(-1);
        lastShown =
            qMax(closedAt.local, highestLocalReading(m_platform.clock, closedAt.utc, before));
        // The first check goes on from there, as if the program had run all along.
        m_span.next(ClockReadings{before, lastShown});
    }
    const SecondRange closed{closedAt.local.addSecs(1), lastShown};
    if (closed.first > closed.last)
        return {};
    return m_schedule.lastDueAlarms(settings, closed);
}

void AlarmCenter::moveShutdowns(std::vector<DueAlarm> &due, std::vector<DueAlarm> &missed,
                                const SettingsSnapshot &settings)
{
    std::erase_if(due, [&](const DueAlarm &alarm) {
        const std::optional<Alarm> stored = AlarmStore::alarmIn(settings, alarm.slot);
        if (!stored || !stored->shutsDown)
            return false;
        missed.push_back(alarm);
        return true;
    });
}

void AlarmCenter::showMissed(const std::vector<DueAlarm> &missed, const SettingsSnapshot &settings)
{
    std::vector<MissedAlarm> listed;
    for (const DueAlarm &alarm : missed) {
        if (const std::optional<Alarm> stored = AlarmStore::alarmIn(settings, alarm.slot))
            listed.push_back({alarm.dueSecond, stored->message});
    }
    if (listed.empty())
        return;
    if (!m_missed) {
        m_missed = new MissedAlarmsDialog(m_mainWindow);
        centreOnScreen(m_missed);
    }
    m_missed->add(listed);
    bringToFront(m_missed);
}

void AlarmCenter::storeLastCheck()
{
    if (!m_lastChecked.local.isValid())
        return;
    // A failed write only means a later start may list fewer missed alarms; not worth a
    // message every minute.
    m_lastCheck.write(m_lastChecked);
    m_lastStored = m_lastChecked.local;
}

void AlarmCenter::closeWindows()
{
    if (!m_closing)
        storeLastCheck();
    m_closing = true;
    m_ringer->closeAll();
    if (m_editor)
        m_editor->reject();
    if (m_missed)
        m_missed->close();
}

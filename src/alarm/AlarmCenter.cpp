// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmCenter.h"

#include "alarm/AlarmEditor.h"
#include "alarm/AlarmMenu.h"
#include "alarm/AlarmRinger.h"
#include "alarm/AlarmSchedule.h"
#include "alarm/FileChooser.h"
#include "platform/MessageBox.h"
#include "platform/SystemClock.h"
#include "platform/WindowPlacement.h"
#include "settings/SettingsFile.h"

#include <QWidget>

AlarmCenter::AlarmCenter(const Platform &platform, SettingsFile &settings, QWidget *mainWindow,
                         QMenu *alarmTimerMenu, FileChooser *files, QObject *parent)
    : QObject(parent), m_platform(platform), m_store(settings), m_mainWindow(mainWindow),
      m_ownFiles(files ? nullptr : std::make_unique<QtFileChooser>()),
      m_files(files ? *files : *m_ownFiles), m_menu(new AlarmMenu(alarmTimerMenu, this)),
      m_ringer(new AlarmRinger(m_store, m_platform, mainWindow, this))
{
    connect(m_menu, &AlarmMenu::alarmChosen, this, &AlarmCenter::editAlarm);
    // Modify opens the editor once the notice has closed.
    connect(m_ringer, &AlarmRinger::modifyRequested, this, [this](AlarmSlot slot) {
        QMetaObject::invokeMethod(
            this, [this, slot] { editAlarm(slot, QStringLiteral(" Alarm")); },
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
    openEditor(std::nullopt, QStringLiteral("New Alarm"));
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
    editor->setWindowTitle(slot ? caption : QStringLiteral("New Alarm"));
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
    if (const std::optional<SecondRange> span = m_span.next(m_platform.clock.read().local))
        m_ringer->ring(m_schedule.dueAlarms(settings, *span), settings);
}

void AlarmCenter::closeWindows()
{
    m_closing = true;
    m_ringer->closeAll();
    if (m_editor)
        m_editor->reject();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmCenter.h"

#include "alarm/Alarm.h"
#include "alarm/AlarmMenu.h"
#include "alarm/AlarmTips.h"
#include "alarm/FileChooser.h"
#include "alarm/ShutdownCountdown.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "platform/ProcessLauncher.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemClock.h"
#include "settings/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

// Shows a new window (which opens on top) or brings an open one to the front.
void bringToFront(QWidget *window)
{
    if (window->isVisible())
        window->raise();
    else
        window->show();
    window->activateWindow();
}

} // namespace

AlarmCenter::AlarmCenter(const Platform &platform, QWidget *mainWindow, QMenu *alarmTimerMenu,
                         QObject *parent)
    : QObject(parent), m_platform(platform), m_mainWindow(mainWindow),
      m_files(std::make_unique<QtFileChooser>()),
      m_menu(new AlarmMenu(m_state, alarmTimerMenu, this))
{
    connect(m_menu, &AlarmMenu::alarmChosen, this, &AlarmCenter::EditAlarm);
}

AlarmCenter::~AlarmCenter()
{
    CloseWindows();
}

void AlarmCenter::RebuildAlarmMenu()
{
    m_menu->RebuildAlarmMenu();
}

void AlarmCenter::DeleteAlarm(const QString &section)
{
    m_menu->DeleteAlarm(section);
}

void AlarmCenter::NewAlarm()
{
    openEditor({false, QString(), QStringLiteral("New Alarm")});
}

void AlarmCenter::EditAlarm(const QString &section, const QString &caption)
{
    openEditor({true, section, caption});
}

void AlarmCenter::openEditor(const EditorRequest &request)
{
    if (m_closing)
        return;
    if (m_editor) {
        bringToFront(m_editor);
        return;
    }
    // The editor does not open inside the alarm check (a sound's event loop), so nothing it
    // stores changes the slots under the check; it opens once the check ends.
    if (m_checking) {
        m_pendingEditor = request;
        return;
    }

    m_state.EditingExisting = request.existing;
    if (request.existing)
        m_state.CurrentAlarmSection = request.section;

    QPointer<Alarm> editor = new Alarm(m_state, *m_menu, m_platform, *m_files, m_mainWindow);
    // A section that holds no alarm any more opens as a new alarm.
    editor->setWindowTitle(m_state.EditingExisting ? request.caption : QStringLiteral("New Alarm"));
    centreOnScreen(editor);
    m_editor = editor;
    // Not modal: the menus and the tray menu stay usable while the editor is open.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::finished, editor, &QObject::deleteLater);
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void AlarmCenter::openPendingEditor()
{
    if (!m_pendingEditor || m_checking)
        return;
    const EditorRequest request = *m_pendingEditor;
    m_pendingEditor.reset();
    openEditor(request);
}

void AlarmCenter::AlarmYesNo()
{
    // Events handled while a sound plays may run the tick again; that check waits for the
    // next one, which covers the seconds missed meanwhile.
    if (m_checking || m_closing)
        return;
    m_checking = true;

    const std::optional<SecondRange> span = m_span.next(m_platform.clock.read().local);
    const AlarmScan scan = ScanAlarms(SettingsPath(), span);
    m_state.AnyAlarmDefined = scan.anyAlarmDefined;
    for (const DueAlarm &due : scan.due) {
        if (m_closing)
            break;
        ring(due);
    }

    m_checking = false;
    if (m_pendingEditor)
        QTimer::singleShot(0, this, &AlarmCenter::openPendingEditor);
}

void AlarmCenter::ring(const DueAlarm &due)
{
    // Read the whole record before anything happens: a Delete pressed during the sound must
    // not turn the record's remaining keys into "unknown" (which would count as set).
    const QString section = AlarmSection(due.slot);
    const AlarmRecord record = ReadAlarmRecord(SettingsPath(), section);
    if (record.ADays == UnknownValue)
        return; // deleted while an earlier alarm of this check was ringing

    AlarmTips *notice = showNotice();
    notice->TempAlarmName = section;
    notice->setMessage(DecodeAlarmMessage(record.AMessage));

    if (record.AWavFile != QStringLiteral("0")) {
        const QString sound = record.AWavFile == QStringLiteral("1")
                                  ? dataFile(QStringLiteral("Wav/Wav.WAV"))
                                  : record.AWavFile.mid(1);
        m_soundPlaying = true;
        m_platform.sound.playToEnd(sound);
        m_soundPlaying = false;
    }
    if (m_closing)
        return;

    if (record.AExeFile != QStringLiteral("0"))
        m_platform.launcher.startDetached(record.AExeFile.mid(1)); // a failure skips this step

    if (record.ACloseInfo != QStringLiteral("0"))
        startShutdownCountdown();
}

AlarmTips *AlarmCenter::showNotice()
{
    if (!m_notice) {
        m_notice = new AlarmTips(m_mainWindow);
        connect(m_notice, &AlarmTips::answered, this, &AlarmCenter::noticeAnswered);
        connect(m_notice, &AlarmTips::modifyRequested, this, [this](const QString &section) {
            // The editor opens from the event loop once the notice has closed (and, when the
            // button was pressed during a sound, once the check has finished).
            m_pendingEditor = EditorRequest{true, section, QStringLiteral(" Alarm")};
            if (!m_checking)
                QTimer::singleShot(0, this, &AlarmCenter::openPendingEditor);
        });
        connect(m_notice, &AlarmTips::deleteRequested, m_menu, &AlarmMenu::DeleteAlarm);
        centreOnScreen(m_notice);
    }
    bringToFront(m_notice);
    return m_notice;
}

void AlarmCenter::noticeAnswered()
{
    // The notice is closing: the next alarm gets a new one.
    m_notice.clear();
    // An answer ends the sound; the check then goes on with the alarm's other steps.
    if (m_soundPlaying && !m_closing)
        m_platform.sound.stop();
}

void AlarmCenter::startShutdownCountdown()
{
    if (m_countdown)
        return; // one countdown at a time; the running one goes on
    m_countdown = new ShutdownCountdown(m_platform.power, m_mainWindow);
    connect(m_countdown, &QDialog::finished, this, [this] { m_countdown.clear(); });
    centreOnScreen(m_countdown);
    bringToFront(m_countdown);
}

void AlarmCenter::CloseWindows()
{
    m_closing = true;
    m_pendingEditor.reset();
    if (m_soundPlaying)
        m_platform.sound.stop();
    if (m_editor)
        m_editor->reject();
    if (m_countdown)
        m_countdown->reject();
    if (AlarmTips *notice = m_notice)
        notice->reject();
}

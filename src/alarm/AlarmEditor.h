// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/Alarm.h"

#include <QDateTime>
#include <QDialog>

#include <memory>
#include <optional>

class FileChooser;

namespace Ui {
class AlarmEditor;
}

// The alarm editor: shows one alarm as controls and hands back what the user made of it.
// It stores nothing itself: OK asks for the edited alarm to be saved and Delete for the
// alarm to be deleted; the owner does it and closes the editor, or leaves it open with
// what the user typed when that fails. Close and the close box drop the changes.
class AlarmEditor final : public QDialog
{
    Q_OBJECT

public:
    // Shows alarm, or a new alarm set to now when there is none (Delete is then disabled).
    AlarmEditor(const std::optional<Alarm> &alarm, const QDateTime &now, FileChooser &files,
                QWidget *parent = nullptr);
    ~AlarmEditor() override;

    // The alarm as the controls show it now.
    Alarm editedAlarm() const;

signals:
    void saveRequested(const Alarm &alarm);
    void deleteRequested();

private:
    void showNewAlarm(const QDateTime &now);
    void showStoredAlarm(const Alarm &alarm, const QDateTime &now);

    // The control rules; each runs on a click and when the load step sets the control.
    void todayOnlyChosen();
    void everyDayChosen();
    void selectedDaysChosen();
    void soundSwitched(bool on);
    void defaultSoundChosen();
    void soundFileChosen();
    void programSwitched(bool on);
    void browseSoundFile();
    void browseProgram();

    void setDayBoxes(bool enabled, bool ticked);
    void setSoundOptionsEnabled(bool enabled);
    void setSoundFileEnabled(bool enabled);

    std::unique_ptr<Ui::AlarmEditor> ui;
    FileChooser &m_files;
};

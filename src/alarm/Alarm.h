// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QDialog>

#include <memory>

class AlarmMenu;
class FileChooser;
struct AlarmState;

namespace Ui {
class Alarm;
}

// The alarm editor: shows one alarm as controls, stores it on OK (a new alarm in the lowest
// free slot) and deletes it on Delete. It loads from the shared alarm state when it is made,
// so the opener sets EditingExisting and CurrentAlarmSection first. An EditingExisting
// opening on a section that holds no alarm any more opens as a new alarm.
class Alarm final : public QDialog
{
    Q_OBJECT

public:
    Alarm(AlarmState &state, AlarmMenu &menu, const Platform &platform, FileChooser &files,
          QWidget *parent = nullptr);
    ~Alarm() override;

private:
    void LoadNewAlarm();
    void LoadStoredAlarm();
    void Save();
    void DeleteShownAlarm();

    // The control rules; each runs on a click and when the load step sets the control.
    void TodayChosen();
    void EveryDayChosen();
    void SelectedDayChosen();
    void AlarmSoundChanged(bool ticked);
    void SystemSoundChosen();
    void WavFileChosen();
    void RunProgramChanged(bool ticked);
    void BrowseWav();
    void BrowseExe();

    void setDayBoxes(bool enabled, bool ticked);
    void setSoundOptionsEnabled(bool enabled);
    void setWavPathEnabled(bool enabled);

    std::unique_ptr<Ui::Alarm> ui;
    AlarmState &m_state;
    AlarmMenu &m_menu;
    Platform m_platform; // a set of references, cheap to keep
    FileChooser &m_files;
};

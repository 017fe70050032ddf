// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/Alarm.h"
#include "ui_Alarm.h"

#include "alarm/AlarmMenu.h"
#include "alarm/AlarmRecord.h"
#include "alarm/AlarmState.h"
#include "alarm/FileChooser.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/SystemClock.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>

#include <array>

namespace {

// Date and time to the second in the user's own order, with a four-digit year.
QString pickerFormat()
{
    const QLocale locale = QLocale::system();
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QStringLiteral("yyyy")))
        date.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    QStringList time =
        locale.timeFormat(QLocale::LongFormat).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    time.removeAll(QStringLiteral("t"));
    return date + QLatin1Char(' ') + time.join(QLatin1Char(' '));
}

bool firstDigitSet(const QString &value)
{
    return !value.isEmpty() && LeadingNumber(value.left(1)) != 0;
}

} // namespace

Alarm::Alarm(AlarmState &state, AlarmMenu &menu, const Platform &platform, FileChooser &files,
             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::Alarm>()), m_state(state), m_menu(menu), m_platform(platform),
      m_files(files)
{
    ui->setupUi(this);
    setFixedSize(size());

    // These controls use the desktop's own font rather than the dialog's Arial.
    for (QWidget *control :
         {static_cast<QWidget *>(ui->Message), static_cast<QWidget *>(ui->AlarmSound),
          static_cast<QWidget *>(ui->RunProgram), static_cast<QWidget *>(ui->CloseComputer)})
        control->setFont(QApplication::font());

    // Naive calendar readings: no zone rule may move what the user sets.
    ui->DTPicker1->setTimeSpec(Qt::UTC);
    ui->DTPicker1->setDisplayFormat(pickerFormat());

    connect(ui->Today, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            TodayChosen();
    });
    connect(ui->EveryDay, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            EveryDayChosen();
    });
    connect(ui->SelectedDay, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SelectedDayChosen();
    });
    connect(ui->AlarmSound, &QCheckBox::toggled, this, &Alarm::AlarmSoundChanged);
    connect(ui->SystemSound, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SystemSoundChosen();
    });
    connect(ui->WavFile, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            WavFileChosen();
    });
    connect(ui->RunProgram, &QCheckBox::toggled, this, &Alarm::RunProgramChanged);
    connect(ui->WavBrowse, &QPushButton::clicked, this, &Alarm::BrowseWav);
    connect(ui->ExeBrowse, &QPushButton::clicked, this, &Alarm::BrowseExe);
    connect(ui->OK, &QPushButton::clicked, this, &Alarm::Save);
    connect(ui->Delete, &QPushButton::clicked, this, &Alarm::DeleteShownAlarm);
    connect(ui->Close, &QPushButton::clicked, this, &QDialog::reject);

    if (m_state.EditingExisting && ReadSetting(SettingsPath(), m_state.CurrentAlarmSection,
                                               QStringLiteral("ADays")) == UnknownValue)
        m_state.EditingExisting = false;

    if (m_state.EditingExisting)
        LoadStoredAlarm();
    else
        LoadNewAlarm();
}

Alarm::~Alarm() = default;

void Alarm::LoadNewAlarm()
{
    ui->DTPicker1->setDateTime(m_platform.clock.read().local);

    ui->Today->setChecked(true);
    TodayChosen();

    ui->SystemSound->setChecked(true);
    setSoundOptionsEnabled(false);
    setWavPathEnabled(false);

    RunProgramChanged(false);
    ui->Delete->setEnabled(false);
}

void Alarm::LoadStoredAlarm()
{
    const AlarmRecord record = ReadAlarmRecord(SettingsPath(), m_state.CurrentAlarmSection);
    m_state.EditedAlarm = record;

    const std::optional<QDateTime> moment = ParseAlarmTime(record.ATime);
    ui->DTPicker1->setDateTime(moment ? *moment : m_platform.clock.read().local);

    switch (KindOfDayMask(record.ADays)) {
    case AlarmKind::TodayOnly:
        ui->Today->setChecked(true);
        TodayChosen();
        break;
    case AlarmKind::EveryDay:
        ui->EveryDay->setChecked(true);
        EveryDayChosen();
        break;
    case AlarmKind::SelectedDays: {
        ui->SelectedDay->setChecked(true);
        SelectedDayChosen();
        const std::array<QCheckBox *, 7> days = {ui->Sun, ui->Mon, ui->Tue, ui->Wed,
                                                 ui->Thu, ui->Fri, ui->Sat};
        for (int day = 0; day < 7; ++day)
            days[day]->setChecked(record.ADays.mid(day + 1, 1) == QStringLiteral("1"));
        break;
    }
    }

    ui->Message->setPlainText(DecodeAlarmMessage(record.AMessage));

    const bool audible = firstDigitSet(record.AWavFile);
    ui->AlarmSound->setChecked(audible);
    AlarmSoundChanged(audible);
    // A path too short to name a file is shown as the default sound.
    if (audible && record.AWavFile.size() >= 6) {
        ui->WavFile->setChecked(true);
        WavFileChosen();
        ui->WavPath->setText(record.AWavFile.mid(1));
    }

    const bool runsProgram = firstDigitSet(record.AExeFile);
    ui->RunProgram->setChecked(runsProgram);
    RunProgramChanged(runsProgram);
    if (runsProgram)
        ui->ExePath->setText(record.AExeFile.mid(1));

    ui->CloseComputer->setChecked(LeadingNumber(record.ACloseInfo) != 0);
    ui->Delete->setEnabled(true);
}

void Alarm::Save()
{
    AlarmRecord record;
    record.ATime = FormatAlarmTime(ui->DTPicker1->dateTime());
    if (ui->Today->isChecked()) {
        record.ADays = TodayOnlyMask;
    } else if (ui->EveryDay->isChecked()) {
        record.ADays = EveryDayMask;
    } else {
        record.ADays = SelectedDaysMask(
            {ui->Sun->isChecked(), ui->Mon->isChecked(), ui->Tue->isChecked(), ui->Wed->isChecked(),
             ui->Thu->isChecked(), ui->Fri->isChecked(), ui->Sat->isChecked()});
    }
    record.AMessage = EncodeAlarmMessage(ui->Message->toPlainText());
    if (!ui->AlarmSound->isChecked())
        record.AWavFile = QStringLiteral("0");
    else if (ui->WavFile->isChecked())
        record.AWavFile = QStringLiteral("1") + ui->WavPath->text();
    else
        record.AWavFile = QStringLiteral("1");
    record.AExeFile = ui->ExePath->isEnabled() && !ui->ExePath->text().isEmpty()
                          ? QStringLiteral("1") + ui->ExePath->text()
                          : QStringLiteral("0");
    record.ACloseInfo = ui->CloseComputer->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    m_state.EditedAlarm = record;

    const QString file = SettingsPath();
    if (m_state.EditingExisting) {
        WriteAlarmRecord(file, m_state.CurrentAlarmSection, record);
    } else {
        m_state.NewAlarmSlot = FindFreeAlarmSlot(file);
        if (!m_state.NewAlarmSlot) {
            m_platform.messages.warning(this, QStringLiteral("Horavia"),
                                        tr("All 20 alarm slots are in use. Delete an alarm "
                                           "first."));
            return;
        }
        WriteAlarmRecord(file, AlarmSection(*m_state.NewAlarmSlot), record);
        m_menu.RebuildAlarmMenu();
    }
    accept();
}

void Alarm::DeleteShownAlarm()
{
    m_menu.DeleteAlarm(m_state.CurrentAlarmSection);
    accept();
}

void Alarm::TodayChosen()
{
    setDayBoxes(false, false);
}

void Alarm::EveryDayChosen()
{
    setDayBoxes(true, true);
}

void Alarm::SelectedDayChosen()
{
    setDayBoxes(true, false);
}

void Alarm::AlarmSoundChanged(bool ticked)
{
    ui->SystemSound->setChecked(true);
    SystemSoundChosen();
    setSoundOptionsEnabled(ticked);
}

void Alarm::SystemSoundChosen()
{
    setWavPathEnabled(false);
}

void Alarm::WavFileChosen()
{
    setWavPathEnabled(true);
}

void Alarm::RunProgramChanged(bool ticked)
{
    ui->ExeFile->setEnabled(ticked);
    ui->ExePath->setEnabled(ticked);
    ui->ExeBrowse->setEnabled(ticked);
}

void Alarm::BrowseWav()
{
    if (const std::optional<QString> file =
            m_files.chooseFileToOpen(this, {tr("Wav File (*.wav)"), tr("All files (*)")}))
        ui->WavPath->setText(*file);
}

void Alarm::BrowseExe()
{
    if (const std::optional<QString> file =
            m_files.chooseFileToOpen(this, {tr("Exe File (*.exe)"), tr("All files (*)")}))
        ui->ExePath->setText(*file);
}

void Alarm::setDayBoxes(bool enabled, bool ticked)
{
    ui->SelectDay->setEnabled(enabled);
    for (QCheckBox *day : {ui->Sun, ui->Mon, ui->Tue, ui->Wed, ui->Thu, ui->Fri, ui->Sat}) {
        day->setChecked(ticked);
        day->setEnabled(enabled);
    }
}

void Alarm::setSoundOptionsEnabled(bool enabled)
{
    ui->SystemSound->setEnabled(enabled);
    ui->WavFile->setEnabled(enabled);
}

void Alarm::setWavPathEnabled(bool enabled)
{
    ui->WavPath->setEnabled(enabled);
    ui->WavBrowse->setEnabled(enabled);
}

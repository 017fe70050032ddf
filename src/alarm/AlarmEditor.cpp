// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmEditor.h"
#include "ui_AlarmEditor.h"

#include "alarm/FileChooser.h"
#include "alarm/TextBoxHeight.h"
#include "platform/CommandLine.h"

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

// A sound file name shorter than this cannot name a file; such an alarm shows, and is
// saved again with, the default sound.
constexpr qsizetype ShortestSoundFile = 5;

} // namespace

AlarmEditor::AlarmEditor(const std::optional<Alarm> &alarm, const QDateTime &now,
                         FileChooser &files, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::AlarmEditor>()), m_files(files)
{
    ui->setupUi(this);
    setHeightInLines(ui->messageEdit, 2);

    // Naive calendar readings: no zone rule may move what the user sets.
    ui->timeEdit->setTimeSpec(Qt::UTC);
    ui->timeEdit->setDisplayFormat(pickerFormat());

    const auto whenChosen = [this](QRadioButton *option, void (AlarmEditor::*rule)()) {
        connect(option, &QRadioButton::toggled, this, [this, rule](bool on) {
            if (on)
                (this->*rule)();
        });
    };
    whenChosen(ui->todayOnlyOption, &AlarmEditor::todayOnlyChosen);
    whenChosen(ui->everyDayOption, &AlarmEditor::everyDayChosen);
    whenChosen(ui->selectedDaysOption, &AlarmEditor::selectedDaysChosen);
    whenChosen(ui->defaultSoundOption, &AlarmEditor::defaultSoundChosen);
    whenChosen(ui->soundFileOption, &AlarmEditor::soundFileChosen);
    connect(ui->soundBox, &QCheckBox::toggled, this, &AlarmEditor::soundSwitched);
    connect(ui->programBox, &QCheckBox::toggled, this, &AlarmEditor::programSwitched);
    connect(ui->soundFileBrowseButton, &QPushButton::clicked, this, &AlarmEditor::browseSoundFile);
    connect(ui->programBrowseButton, &QPushButton::clicked, this, &AlarmEditor::browseProgram);
    connect(ui->okButton, &QPushButton::clicked, this,
            [this] { emit saveRequested(editedAlarm()); });
    connect(ui->deleteButton, &QPushButton::clicked, this, &AlarmEditor::deleteRequested);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::reject);

    if (alarm)
        showStoredAlarm(*alarm, now);
    else
        showNewAlarm(now);
}

AlarmEditor::~AlarmEditor() = default;

void AlarmEditor::showNewAlarm(const QDateTime &now)
{
    ui->timeEdit->setDateTime(now);

    ui->todayOnlyOption->setChecked(true);
    todayOnlyChosen();

    ui->defaultSoundOption->setChecked(true);
    setSoundOptionsEnabled(false);
    setSoundFileEnabled(false);

    programSwitched(false);
    ui->repeatSoundBox->setChecked(true);
    ui->deleteButton->setEnabled(false);
}

void AlarmEditor::showStoredAlarm(const Alarm &alarm, const QDateTime &now)
{
    const std::optional<QDateTime> moment = parseAlarmTime(alarm.time);
    ui->timeEdit->setDateTime(moment ? *moment : now);

    switch (kindOfDayMask(alarm.days)) {
    case AlarmKind::TodayOnly:
        ui->todayOnlyOption->setChecked(true);
        todayOnlyChosen();
        break;
    case AlarmKind::EveryDay:
        ui->everyDayOption->setChecked(true);
        everyDayChosen();
        break;
    case AlarmKind::SelectedDays: {
        ui->selectedDaysOption->setChecked(true);
        selectedDaysChosen();
        const std::array<QCheckBox *, 7> days = {ui->sundayBox,    ui->mondayBox,   ui->tuesdayBox,
                                                 ui->wednesdayBox, ui->thursdayBox, ui->fridayBox,
                                                 ui->saturdayBox};
        for (int day = 0; day < 7; ++day)
            days[day]->setChecked(alarm.days.mid(day + 1, 1) == QStringLiteral("1"));
        break;
    }
    }

    ui->messageEdit->setPlainText(alarm.message);

    ui->soundBox->setChecked(alarm.playsSound);
    soundSwitched(alarm.playsSound);
    if (alarm.playsSound && alarm.soundFile.size() >= ShortestSoundFile) {
        ui->soundFileOption->setChecked(true);
        soundFileChosen();
        ui->soundFileEdit->setText(alarm.soundFile);
    }

    ui->programBox->setChecked(alarm.runsProgram);
    programSwitched(alarm.runsProgram);
    if (alarm.runsProgram)
        ui->programEdit->setText(alarm.commandLine);

    ui->shutdownBox->setChecked(alarm.shutsDown);
    ui->repeatSoundBox->setChecked(alarm.repeatsSound);
    ui->deleteButton->setEnabled(true);
}

Alarm AlarmEditor::editedAlarm() const
{
    Alarm alarm;
    alarm.time = formatAlarmTime(ui->timeEdit->dateTime());
    if (ui->todayOnlyOption->isChecked()) {
        alarm.days = TodayOnlyMask;
    } else if (ui->everyDayOption->isChecked()) {
        alarm.days = EveryDayMask;
    } else {
        alarm.days = selectedDaysMask({ui->sundayBox->isChecked(), ui->mondayBox->isChecked(),
                                       ui->tuesdayBox->isChecked(), ui->wednesdayBox->isChecked(),
                                       ui->thursdayBox->isChecked(), ui->fridayBox->isChecked(),
                                       ui->saturdayBox->isChecked()});
    }
    alarm.message = ui->messageEdit->toPlainText();
    alarm.playsSound = ui->soundBox->isChecked();
    if (alarm.playsSound && ui->soundFileOption->isChecked())
        alarm.soundFile = ui->soundFileEdit->text();
    alarm.runsProgram = ui->programEdit->isEnabled() && !ui->programEdit->text().isEmpty();
    if (alarm.runsProgram)
        alarm.commandLine = ui->programEdit->text();
    alarm.shutsDown = ui->shutdownBox->isChecked();
    alarm.repeatsSound = ui->repeatSoundBox->isChecked();
    // Saved alarms are not snoozed: an edit drops the snooze.
    return alarm;
}

void AlarmEditor::todayOnlyChosen()
{
    setDayBoxes(false, false);
}

void AlarmEditor::everyDayChosen()
{
    setDayBoxes(true, true);
}

void AlarmEditor::selectedDaysChosen()
{
    setDayBoxes(true, false);
}

void AlarmEditor::soundSwitched(bool on)
{
    ui->defaultSoundOption->setChecked(true);
    defaultSoundChosen();
    setSoundOptionsEnabled(on);
}

void AlarmEditor::defaultSoundChosen()
{
    setSoundFileEnabled(false);
}

void AlarmEditor::soundFileChosen()
{
    setSoundFileEnabled(true);
}

void AlarmEditor::programSwitched(bool on)
{
    ui->programLabel->setEnabled(on);
    ui->programEdit->setEnabled(on);
    ui->programBrowseButton->setEnabled(on);
}

void AlarmEditor::browseSoundFile()
{
    m_files.chooseFile(this, FileChooser::Kind::Sound,
                       [this](const QString &path) { ui->soundFileEdit->setText(path); });
}

void AlarmEditor::browseProgram()
{
    m_files.chooseFile(this, FileChooser::Kind::Program, [this](const QString &path) {
        // Quoted as the launcher splits, so a path with blanks or quotes
        // starts the program picked.
        ui->programEdit->setText(quoteCommandLineWord(path));
    });
}

void AlarmEditor::setDayBoxes(bool enabled, bool ticked)
{
    ui->dayGroup->setEnabled(enabled);
    for (QCheckBox *day : {ui->sundayBox, ui->mondayBox, ui->tuesdayBox, ui->wednesdayBox,
                           ui->thursdayBox, ui->fridayBox, ui->saturdayBox}) {
        day->setChecked(ticked);
        day->setEnabled(enabled);
    }
}

void AlarmEditor::setSoundOptionsEnabled(bool enabled)
{
    ui->defaultSoundOption->setEnabled(enabled);
    ui->soundFileOption->setEnabled(enabled);
}

void AlarmEditor::setSoundFileEnabled(bool enabled)
{
    ui->soundFileEdit->setEnabled(enabled);
    ui->soundFileBrowseButton->setEnabled(enabled);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AlarmTips;
}

// The notice of a ringing alarm: its message and the buttons Accept, Modify and Delete. It
// reads nothing from the settings file; the alarm check fills it and its owner carries out
// Modify and Delete. Any button, and the close box, closes (and so destroys) the window.
class AlarmTips final : public QDialog
{
    Q_OBJECT

public:
    explicit AlarmTips(QWidget *parent = nullptr);
    ~AlarmTips() override;

    // The section of the alarm shown ("Alarm7"); the buttons act on it.
    QString TempAlarmName;

    void setMessage(const QString &message);

    // Escape and the close box answer like Accept.
    void reject() override;

signals:
    // A button or the close box was used; comes before the button's own signal.
    void answered();
    void modifyRequested(const QString &section);
    void deleteRequested(const QString &section);

private:
    void answer(void (AlarmTips::*action)(const QString &));

    std::unique_ptr<Ui::AlarmTips> ui;
    bool m_answered = false;
};

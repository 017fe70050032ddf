// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <memory>

class PowerControl;
struct PowerOffResult;

namespace Ui {
class ShutdownCountdown;
}

// The warning before an alarm shuts the computer down: it counts down from a minute and
// then asks the system to power off. "Shut Down Now" does so at once; "Cancel", Escape or
// the close box drop the shutdown. It keeps its own timer and never holds anything up. It
// closes once the system has taken the request; a refusal is shown in it, and "Shut Down
// Now" tries again.
class ShutdownCountdown final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Seconds = 60;

    // interval is the length of one counted second.
    explicit ShutdownCountdown(PowerControl &power, QWidget *parent = nullptr,
                               std::chrono::milliseconds interval = std::chrono::seconds(1));
    ~ShutdownCountdown() override;

    int secondsLeft() const { return m_secondsLeft; }

    // One second less; at zero the computer is switched off.
    void tick();

private:
    void shutDownNow();
    void poweredOff(const PowerOffResult &result);
    void showSecondsLeft();

    std::unique_ptr<Ui::ShutdownCountdown> ui;
    PowerControl &m_power;
    QTimer m_timer;
    int m_secondsLeft = Seconds;
    bool m_finished = false;        // the window was closed
    bool m_powerOffPending = false; // the system has the request and has not answered yet
};

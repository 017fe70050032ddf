// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Form1.h"

#include "accessories/Calendar.h"
#include "alarm/AlarmCenter.h"
#include "app/About.h"
#include "app/ProductInfo.h"
#include "app/TrayIcon.h"
#include "app/WindowOrder.h"
#include "platform/DataFolder.h"
#include "platform/DateTimePanel.h"
#include "platform/ShellOpener.h"
#include "platform/SystemClock.h"
#include "platform/TaskbarHint.h"
#include "timesync/TimeSync.h"
#include "ui_Form1.h"
#include "worldclock/SetClock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>

namespace {

// Fire a little after the second has begun, so the readings are of the new second.
constexpr int TickMarginMsecs = 2;

// The keys of the toolbar buttons, compared exactly and in this order.
const QString AdjustKey = QStringLiteral("TB调整时间");
const QString CalendarKey = QStringLiteral("TB日历");
const QString TimerKey = QStringLiteral("TB计时员");
const QString CityKey = QStringLiteral("TB设置时钟");

// Brings a window that is already open to the front.
void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// Shows the program's single copy of a window, making it when it is not open. The window
// is destroyed when it closes, so the next opening starts afresh.
template <typename Window, typename Make> void showSingle(QPointer<Window> &window, Make make)
{
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        if constexpr (std::is_base_of_v<QDialog, Window>)
            QObject::connect(window, &QDialog::finished, window, &QObject::deleteLater);
    }
    bringToFront(window);
}

} // namespace

Form1::Form1(Platform &platform, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_platform(platform), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    // Four captioned buttons share a band of 39 pixels; drop the padding so the captions fit.
    ui->Toolbar1->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
    ui->Toolbar1->layout()->setContentsMargins(0, 0, 0, 0);
    ui->Toolbar1->layout()->setSpacing(0);
    setWindowIcon(QIcon(QStringLiteral(":/icons/horavia.svg")));
    m_windowOrder = new WindowOrder(this);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &Form1::Tick);

    m_tray = new TrayIcon(m_platform.trayHost, this);
    connect(m_tray, &TrayIcon::restoreRequested, this, &Form1::Restore);

    // A logout ends the program without the steps of Exit.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { m_sessionEnding = true; });

    m_alarms = new AlarmCenter(m_platform, this, ui->AlarmTimerMenu, this);
    m_timeSync = new TimeSync(m_platform, this);
    connect(m_timeSync, &TimeSync::statusChanged, this, [this](const QString &text) {
        // The window is narrow; the whole text is in the tip when it is cut short.
        ui->StatusBar1->showMessage(text);
        ui->StatusBar1->setToolTip(text);
    });

    connectCommands();
    connectDoubleClicks();
    startUp();
}

Form1::~Form1() = default;

void Form1::startUp()
{
    setWindowTitle(QStringLiteral(" Horavia"));
    m_tray->show();
    RefreshUtcOffset(m_clock, m_platform.clock);
    ui->Label1->setText(FormatLocalLine(m_clock.readings.local));
    m_panels.emplace(m_clock, std::array<ClockPanelView, 4>{{
                                  {ui->Frame4, ui->Label5, ui->Label6, ui->Label7},
                                  {ui->Frame5, ui->Label8, ui->Label9, ui->Label10},
                                  {ui->Frame6, ui->Label11, ui->Label12, ui->Label13},
                                  {ui->Frame7, ui->Label14, ui->Label15, ui->Label16},
                              }});
    for (int n = 1; n <= 4; ++n)
        m_panels->FillClockPanel(n);
    m_zonePicker.emplace(m_clock, ui->ImageCombo1, ui->Label2);
    m_zonePicker->BuildZonePicker();
    m_alarms->RebuildAlarmMenu();

    // The time labels stand out in the highlight colour.
    for (QLabel *label : {ui->Label6, ui->Label9, ui->Label12, ui->Label15})
        label->setForegroundRole(QPalette::Highlight);

    adjustSize();
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
    if (screen.isValid())
        move(screen.center() - rect().center());
    scheduleNextTick();
}

void Form1::connectCommands()
{
    const auto bind = [this](QAction *action, void (Form1::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };
    bind(ui->actionExit, &Form1::Exit);
    bind(ui->actionAdjustDateTime, &Form1::OpenDateTimePanel);
    bind(ui->actionAdjustFromInternet, &Form1::RequestServerTime);
    bind(ui->actionNewAlarm, &Form1::NewAlarm);
    bind(ui->actionCalendar, &Form1::ShowCalendar);
    bind(ui->actionSetUserClock, &Form1::ShowSetClock);
    bind(ui->actionContents, &Form1::OpenHelpContents);
    bind(ui->actionHomePage, &Form1::OpenHomePage);
    bind(ui->actionAbout, &Form1::ShowAbout);

    bind(m_tray->restoreAction, &Form1::Restore);
    bind(m_tray->adjustDateTimeAction, &Form1::OpenDateTimePanel);
    bind(m_tray->adjustFromInternetAction, &Form1::RequestServerTime);
    bind(m_tray->alarmTimerAction, &Form1::NewAlarm);
    bind(m_tray->calendarAction, &Form1::ShowCalendar);
    bind(m_tray->setUserClockAction, &Form1::ShowSetClock);
    bind(m_tray->contentsAction, &Form1::OpenHelpContents);
    bind(m_tray->homePageAction, &Form1::OpenHomePage);
    bind(m_tray->aboutAction, &Form1::ShowAbout);
    bind(m_tray->exitAction, &Form1::Exit);

    ui->actionToolAdjust->setData(AdjustKey);
    ui->actionToolCalendar->setData(CalendarKey);
    ui->actionToolTimer->setData(TimerKey);
    ui->actionToolCity->setData(CityKey);
    connect(ui->Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction *button) { ToolbarButtonClick(button->data().toString()); });
}

void Form1::connectDoubleClicks()
{
    // The panels' labels take the double-click themselves (and do nothing with it), so only
    // the caption and border strip of a panel reach the panel.
    for (QWidget *target : {static_cast<QWidget *>(ui->Frame1), static_cast<QWidget *>(ui->Label1),
                            static_cast<QWidget *>(ui->Frame4), static_cast<QWidget *>(ui->Frame5),
                            static_cast<QWidget *>(ui->Frame6), static_cast<QWidget *>(ui->Frame7)})
        target->installEventFilter(this);
    for (QGroupBox *panel : {ui->Frame4, ui->Frame5, ui->Frame6, ui->Frame7}) {
        for (QLabel *label : panel->findChildren<QLabel *>())
            label->installEventFilter(this);
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return QMainWindow::eventFilter(watched, event);
    if (watched == ui->Frame1 || watched == ui->Label1) {
        OpenDateTimePanel();
    } else if (watched == ui->Frame4 || watched == ui->Frame5 || watched == ui->Frame6 ||
               watched == ui->Frame7) {
        ShowSetClock();
    }
    return true;
}

void Form1::ToolbarButtonClick(const QString &key)
{
    if (key == AdjustKey)
        OpenDateTimePanel();
    else if (key == CalendarKey)
        ShowCalendar();
    else if (key == TimerKey)
        NewAlarm();
    else if (key == CityKey)
        ShowSetClock();
}

void Form1::ShowSetClock()
{
    showSingle(m_setClock, [this] { return new SetClock(this); });
}

void Form1::ShowCalendar()
{
    showSingle(m_calendar, [this] { return new Calendar(m_platform.clock, this); });
}

void Form1::NewAlarm()
{
    m_alarms->NewAlarm();
}

void Form1::EditAlarm(const QString &section, const QString &caption)
{
    m_alarms->EditAlarm(section, caption);
}

void Form1::RequestServerTime()
{
    m_timeSync->RequestServerTime();
}

void Form1::OpenDateTimePanel()
{
    m_platform.dateTimePanel.open();
}

void Form1::OpenHelpContents()
{
    OpenWithShell(QUrl::fromLocalFile(DataFile(QStringLiteral("Help/Help.html"))));
}

void Form1::OpenHomePage()
{
    OpenWithShell(QUrl(ProductWebAddress()));
}

void Form1::ShowAbout()
{
    showSingle(m_about, [this] { return new About(m_platform.shell, this); });
}

void Form1::OpenWithShell(const QUrl &target)
{
    m_platform.shell.open(target);
}

void Form1::scheduleNextTick()
{
    m_timer->start(m_platform.clock.msecsToNextSecond() + TickMarginMsecs);
}

void Form1::Tick()
{
    RefreshUtcOffset(m_clock, m_platform.clock);
    const QString localLine = FormatLocalLine(m_clock.readings.local);
    if (ui->Label1->text() != localLine)
        ui->Label1->setText(localLine);
    for (int n = 1; n <= 4; ++n)
        m_panels->FillClockPanel(n);
    m_zonePicker->ShowZoneLine();
    m_alarms->AlarmYesNo();
    m_timeTip.Tick(m_clock.readings.local);
    scheduleNextTick();
}

bool Form1::trayAvailable() const
{
    return m_tray->isShown();
}

void Form1::hideToTray()
{
    if (trayAvailable())
        hide();
    else
        setWindowState(windowState() | Qt::WindowMinimized);
}

void Form1::Restore()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    showNormal();
    raise();
    activateWindow();
}

void Form1::Exit()
{
    m_exiting = true;
    m_tray->remove();
    m_alarms->CloseWindows();
    m_windowOrder->closeAllExcept(this);
    close();
    emit exitRequested();
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (m_exiting || m_sessionEnding) {
        event->accept();
        return;
    }
    // Closing by the user only hides the window; the program runs on in the tray.
    event->ignore();
    hideToTray();
}

void Form1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && trayAvailable()) {
        // Hiding from inside the state change confuses some window managers; do it next.
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                hide();
        });
    }
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    SetSkipTaskbar(this, trayAvailable());
    // The window is mapped after this event; tell the window manager again once it is.
    QTimer::singleShot(0, this, [this] { SetSkipTaskbar(this, trayAvailable()); });
}

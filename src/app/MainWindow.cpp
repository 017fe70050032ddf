// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include "accessories/CalendarWindow.h"
#include "alarm/AlarmCenter.h"
#include "app/AboutDialog.h"
#include "app/ProductInfo.h"
#include "app/StartAtLoginOffer.h"
#include "app/TrayIcon.h"
#include "app/WindowOrder.h"
#include "platform/AutostartEntry.h"
#include "platform/DataFolder.h"
#include "platform/DateTimePanel.h"
#include "platform/MessageBox.h"
#include "platform/ProgramIcons.h"
#include "platform/ShellOpener.h"
#include "platform/SystemClock.h"
#include "platform/TaskbarHint.h"
#include "platform/TrayHost.h"
#include "platform/WindowPlacement.h"
#include "settings/SettingsFile.h"
#include "timesync/TimeSync.h"
#include "ui_MainWindow.h"
#include "worldclock/SetUserClockDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QSessionManager>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>

namespace {

// Fire a little after the second has begun, so the readings are of the new second.
constexpr int TickMarginMsecs = 2;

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

MainWindow::MainWindow(Platform &platform, SettingsFile &settings, LastCheckFile &lastCheck,
                       QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_platform(platform), m_settings(settings), ui(std::make_unique<Ui::MainWindow>()),
      m_worldClocks(settings),
      m_timeTip(platform.notifier,
                windowsCanBePlaced() ? TimeTip::Route::Window : TimeTip::Route::Notification)
{
    ui->setupUi(this);
    // The window takes the size its content asks for in the language, font and scale of the
    // desktop, and is not resized or maximised by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(programIcon(ProgramIcon::Horavia));
    ui->actionToolAdjust->setIcon(programIcon(ProgramIcon::ToolAdjust));
    ui->actionToolCalendar->setIcon(programIcon(ProgramIcon::ToolCalendar));
    ui->actionToolTimer->setIcon(programIcon(ProgramIcon::ToolTimer));
    ui->actionToolCity->setIcon(programIcon(ProgramIcon::ToolCity));
    setUpToolButtons();
    m_windowOrder = new WindowOrder(this);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tickTimer"));
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::tick);

    m_tray = new TrayIcon(m_platform.trayHost, this);
    connect(m_tray, &TrayIcon::restoreRequested, this, &MainWindow::restore);

    // A logout ends the program without the steps of Exit.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { m_sessionEnding = true; });

    m_alarms =
        new AlarmCenter(m_platform, m_settings, lastCheck, this, ui->alarmTimerMenu, nullptr, this);
    m_startAtLoginOffer =
        new StartAtLoginOffer(m_settings, m_platform.autostart, m_platform.messages, this);
    connect(m_alarms, &AlarmCenter::alarmSaved, m_startAtLoginOffer,
            &StartAtLoginOffer::alarmSaved);
    connect(m_startAtLoginOffer, &StartAtLoginOffer::accepted, this,
            [this] { setStartAtLogin(true); });
    m_timeSync = new TimeSync(m_platform, m_settings, this);
    // The outcome is a widget of the status bar, not a message: a menu entry's status tip
    // covers it only while the entry is pointed at. The window is narrow; the whole text is
    // in the tip when it is cut short.
    auto *timeSyncStatusLabel = new QLabel(ui->statusBar);
    timeSyncStatusLabel->setObjectName(QStringLiteral("timeSyncStatusLabel"));
    timeSyncStatusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->statusBar->addWidget(timeSyncStatusLabel, 1);
    connect(m_timeSync, &TimeSync::statusChanged, timeSyncStatusLabel,
            [timeSyncStatusLabel](const QString &text) {
                timeSyncStatusLabel->setText(text);
                timeSyncStatusLabel->setToolTip(text);
            });

    connectCommands();
    connectDoubleClicks();
    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::startUp()
{
    setWindowTitle(QStringLiteral(" Horavia"));
    const SettingsSnapshot settings = m_settings.read();
    refreshUtcOffset(m_clock, m_platform.clock);
    ui->localTimeLabel->setText(formatLocalLine(m_clock.readings.local));
    m_panels.emplace(m_clock, std::array<ClockPanelView, WorldClockCount>{{
                                  {ui->worldClockPanel1, ui->worldClockDate1, ui->worldClockTime1,
                                   ui->worldClockWeekday1},
                                  {ui->worldClockPanel2, ui->worldClockDate2, ui->worldClockTime2,
                                   ui->worldClockWeekday2},
                                  {ui->worldClockPanel3, ui->worldClockDate3, ui->worldClockTime3,
                                   ui->worldClockWeekday3},
                                  {ui->worldClockPanel4, ui->worldClockDate4, ui->worldClockTime4,
                                   ui->worldClockWeekday4},
                              }});
    m_panels->showClocks(m_worldClocks.read(settings));
    m_zonePicker.emplace(m_clock, ui->zoneCombo, ui->zoneTimeLabel);
    m_zonePicker->fillZoneList();
    m_alarms->rebuildAlarmMenu(settings);
    showNextAlarm(settings);

    // The time labels stand out in the highlight colour.
    for (QLabel *label :
         {ui->worldClockTime1, ui->worldClockTime2, ui->worldClockTime3, ui->worldClockTime4})
        label->setForegroundRole(QPalette::Highlight);
    reserveRoomForTexts();

    adjustSize();
    centreOnScreen(this);
    scheduleNextTick();
}

void MainWindow::setUpToolButtons()
{
    // The tool bar's buttons are reached by Tab like the other controls, and named by their
    // commands for screen readers also where a style shows only their icons.
    for (QAction *action : ui->toolBar->actions()) {
        QWidget *button = ui->toolBar->widgetForAction(action);
        QString name = action->objectName().mid(int(std::size("action")) - 1);
        name[0] = name[0].toLower();
        button->setObjectName(name + QStringLiteral("Button"));
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(action->iconText());
    }
}

void MainWindow::reserveRoomForTexts()
{
    // The panels' times are a third larger than the desktop's font, in italics.
    QFont timeFont = font();
    if (timeFont.pointSizeF() > 0)
        timeFont.setPointSizeF(timeFont.pointSizeF() * 4 / 3);
    else
        timeFont.setPixelSize(timeFont.pixelSize() * 4 / 3);
    timeFont.setItalic(true);
    for (QLabel *label :
         {ui->worldClockTime1, ui->worldClockTime2, ui->worldClockTime3, ui->worldClockTime4})
        label->setFont(timeFont);

    // Room for the widest date, time and weekday, so that none is cut off and the window
    // keeps its size from day to day.
    const QLocale locale;
    m_clockRoomYear = m_clock.readings.local.date().year();
    const QFontMetrics metrics = ui->localTimeLabel->fontMetrics();
    const QString widestLine =
        joinLocalLine(widestShortDate(metrics, locale, m_clockRoomYear),
                      widestLongTime(metrics, locale), widestWeekday(metrics, locale));
    reserveRoom(ui->localTimeLabel, widestLine);
    reserveRoom(ui->zoneTimeLabel, widestLine);
    m_panels->reserveRoom(locale, m_clockRoomYear);

    // The window is at least as wide as its menu bar, so that in a language with long menu
    // names none of them is folded away behind the bar's extension button.
    centralWidget()->setMinimumWidth(menuBar()->sizeHint().width());
}

void MainWindow::finishStartUp()
{
    if (m_exiting)
        return;
    m_startUpFinished = true;
    m_tray->show();
    // Hidden away in a tray that turned out not to be there, the window would be lost.
    if (!isVisible() && !trayAvailable())
        restore();
    setSkipTaskbar(this, trayAvailable());
    showStartAtLogin();
    reportUnreadableSettings();
    emit startedUp();
}

void MainWindow::reportUnreadableSettings()
{
    // Without this the user would only see the built-in clocks and no alarms, and take the
    // settings for lost.
    if (m_settings.read().status() != SettingsSnapshot::Status::Unreadable)
        return;
    m_platform.messages.warning(
        this, QStringLiteral("Horavia"),
        tr("The settings file %1 cannot be read. Until it can, Horavia shows its built-in "
           "clocks, rings no alarm and changes nothing in it.")
            .arg(QDir::toNativeSeparators(m_settings.path())));
}

void MainWindow::connectCommands()
{
    const auto bind = [this](QAction *action, void (MainWindow::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };
    bind(ui->actionExit, &MainWindow::exitProgram);
    bind(ui->actionAdjustDateTime, &MainWindow::openDateTimePanel);
    bind(ui->actionAdjustFromInternet, &MainWindow::requestServerTime);
    bind(ui->actionNewAlarm, &MainWindow::newAlarm);
    bind(ui->actionCalendar, &MainWindow::showCalendar);
    bind(ui->actionSetUserClock, &MainWindow::showSetUserClock);
    bind(ui->actionContents, &MainWindow::openHelpContents);
    bind(ui->actionHomePage, &MainWindow::openHomePage);
    bind(ui->actionAbout, &MainWindow::showAbout);

    bind(m_tray->restoreAction, &MainWindow::restore);
    bind(m_tray->adjustDateTimeAction, &MainWindow::openDateTimePanel);
    bind(m_tray->adjustFromInternetAction, &MainWindow::requestServerTime);
    bind(m_tray->alarmTimerAction, &MainWindow::newAlarm);
    bind(m_tray->calendarAction, &MainWindow::showCalendar);
    bind(m_tray->setUserClockAction, &MainWindow::showSetUserClock);
    bind(m_tray->contentsAction, &MainWindow::openHelpContents);
    bind(m_tray->homePageAction, &MainWindow::openHomePage);
    bind(m_tray->aboutAction, &MainWindow::showAbout);
    bind(m_tray->exitAction, &MainWindow::exitProgram);

    for (QAction *action : {ui->actionStartAtLogin, m_tray->startAtLoginAction})
        connect(action, &QAction::triggered, this, &MainWindow::setStartAtLogin);
    // The entry may change outside the program; the marks follow it when a menu opens.
    connect(ui->toolsMenu, &QMenu::aboutToShow, this, &MainWindow::showStartAtLogin);
    connect(m_tray->menu(), &QMenu::aboutToShow, this, &MainWindow::showStartAtLogin);

    bind(ui->actionToolAdjust, &MainWindow::openDateTimePanel);
    bind(ui->actionToolCalendar, &MainWindow::showCalendar);
    bind(ui->actionToolTimer, &MainWindow::newAlarm);
    bind(ui->actionToolCity, &MainWindow::showSetUserClock);
}

void MainWindow::connectDoubleClicks()
{
    // The panels' labels take the double-click themselves (and do nothing with it), so only
    // the caption and border strip of a panel reach the panel.
    for (QWidget *target :
         {static_cast<QWidget *>(ui->localTimeGroup), static_cast<QWidget *>(ui->localTimeLabel),
          static_cast<QWidget *>(ui->worldClockPanel1),
          static_cast<QWidget *>(ui->worldClockPanel2),
          static_cast<QWidget *>(ui->worldClockPanel3),
          static_cast<QWidget *>(ui->worldClockPanel4)})
        target->installEventFilter(this);
    for (QGroupBox *panel :
         {ui->worldClockPanel1, ui->worldClockPanel2, ui->worldClockPanel3, ui->worldClockPanel4}) {
        for (QLabel *label : panel->findChildren<QLabel *>())
            label->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return QMainWindow::eventFilter(watched, event);
    if (watched == ui->localTimeGroup || watched == ui->localTimeLabel) {
        openDateTimePanel();
    } else if (watched == ui->worldClockPanel1 || watched == ui->worldClockPanel2 ||
               watched == ui->worldClockPanel3 || watched == ui->worldClockPanel4) {
        showSetUserClock();
    }
    return true;
}

void MainWindow::showSetUserClock()
{
    showSingle(m_setUserClock, [this] {
        auto *dialog = new SetUserClockDialog(m_worldClocks.read(m_settings.read()), this);
        connect(dialog, &SetUserClockDialog::clocksChosen, this,
                [this, dialog](const ChosenClocks &clocks) { storeWorldClocks(dialog, clocks); });
        return dialog;
    });
}

void MainWindow::storeWorldClocks(SetUserClockDialog *dialog, const ChosenClocks &clocks)
{
    if (m_worldClocks.write(clocks)) {
        dialog->accept();
        return;
    }
    // The dialog stays open with the user's choices, to try again or cancel.
    m_platform.messages.warning(
        dialog, QStringLiteral("Horavia"),
        tr("The world clocks could not be saved in %1.\n%2")
            .arg(QDir::toNativeSeparators(m_settings.path()), m_worldClocks.errorString()));
}

void MainWindow::showCalendar()
{
    showSingle(m_calendar, [this] { return new CalendarWindow(m_platform.clock, this); });
}

void MainWindow::newAlarm()
{
    m_alarms->newAlarm();
}

void MainWindow::requestServerTime()
{
    m_timeSync->requestServerTime();
}

void MainWindow::openDateTimePanel()
{
    m_platform.dateTimePanel.open();
}

void MainWindow::openHelpContents()
{
    openWithShell(QUrl::fromLocalFile(dataFile(helpPageFor(QLocale()))));
}

void MainWindow::openHomePage()
{
    openWithShell(QUrl(productWebAddress()));
}

void MainWindow::showAbout()
{
    showSingle(m_about, [this] { return new AboutDialog(m_platform.shell, this); });
}

void MainWindow::openWithShell(const QUrl &target)
{
    m_platform.shell.open(target);
}

void MainWindow::setStartAtLogin(bool enabled)
{
    if (!m_platform.autostart.setEnabled(enabled)) {
        m_platform.messages.warning(
            this, QStringLiteral("Horavia"),
            (enabled ? tr("Horavia could not be set to start at login.\n%1")
                     : tr("Horavia could not be kept from starting at login.\n%1"))
                .arg(m_platform.autostart.errorString()));
    }
    showStartAtLogin();
}

void MainWindow::showStartAtLogin()
{
    const bool enabled = m_platform.autostart.isEnabled();
    ui->actionStartAtLogin->setChecked(enabled);
    m_tray->startAtLoginAction->setChecked(enabled);
}

void MainWindow::showNextAlarm(const SettingsSnapshot &settings)
{
    // The tip is written again only when the next alarm is another one.
    const std::optional<UpcomingAlarm> next =
        m_nextAlarm.find(settings, m_clock.readings.local, &m_platform.clock);
    if (next == m_nextAlarmShown)
        return;
    m_nextAlarmShown = next;
    m_tray->setNextAlarm(next ? nextAlarmLine(*next) : QString());
}

void MainWindow::scheduleNextTick()
{
    m_timer->start(m_platform.clock.msecsToNextSecond() + TickMarginMsecs);
}

void MainWindow::tick()
{
    // One reading of the settings file answers every look-up of this tick.
    const SettingsSnapshot settings = m_settings.read();
    refreshUtcOffset(m_clock, m_platform.clock);
    // Hidden in the tray, nobody sees the clocks: they are brought up to date on showing.
    m_clocksBehind = !isVisible() || isMinimized();
    if (!m_clocksBehind)
        showClocks(settings);
    m_alarms->check(settings);
    showNextAlarm(settings);
    m_timeTip.tick(m_clock.readings.local);
    scheduleNextTick();
}

void MainWindow::showClocks(const SettingsSnapshot &settings)
{
    if (m_clock.readings.local.date().year() != m_clockRoomYear)
        reserveRoomForTexts();
    const QString localLine = formatLocalLine(m_clock.readings.local);
    if (ui->localTimeLabel->text() != localLine)
        ui->localTimeLabel->setText(localLine);
    m_panels->showClocks(m_worldClocks.read(settings));
    m_zonePicker->showZoneLine();
}

void MainWindow::catchUpClocks()
{
    m_clocksBehind = false;
    showClocks(m_settings.read());
}

bool MainWindow::trayAvailable() const
{
    // Until start-up has finished, the icon is as good as shown wherever a tray is.
    return m_startUpFinished ? m_tray->isShown() : m_platform.trayHost.available();
}

bool MainWindow::event(QEvent *event)
{
    // What the first sight of the window does not need comes once it has been painted (or
    // hidden before that), so that the window appears sooner; the warning about the settings
    // then comes on top of it.
    if ((event->type() == QEvent::Paint || event->type() == QEvent::Hide) && !m_startUpFinishing) {
        m_startUpFinishing = true;
        QMetaObject::invokeMethod(this, &MainWindow::finishStartUp, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void MainWindow::hideToTray()
{
    // Without a tray the window is never hidden: nothing could show it again. It is minimised
    // where the desktop can give it back, and stays where it is elsewhere (weston).
    if (trayAvailable())
        hide();
    else if (minimisedWindowsComeBack())
        setWindowState(windowState() | Qt::WindowMinimized);
}

void MainWindow::startInTray()
{
    if (!m_platform.trayHost.available()) {
        show();
        return;
    }
    // Neither painted nor hidden, the window would never come to finish its start-up.
    if (!m_startUpFinishing) {
        m_startUpFinishing = true;
        QMetaObject::invokeMethod(this, &MainWindow::finishStartUp, Qt::QueuedConnection);
    }
}

void MainWindow::restore()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    showNormal();
    raise();
    requestActivation(this);
}

void MainWindow::exitProgram()
{
    m_exiting = true;
    m_tray->remove();
    m_alarms->closeWindows();
    m_windowOrder->closeAllExcept(this);
    close();
    emit exitRequested();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_exiting || m_sessionEnding) {
        event->accept();
        return;
    }
    // Closing by the user only hides the window; the program runs on in the tray.
    event->ignore();
    hideToTray();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_panels)
        reserveRoomForTexts();
    if (event->type() == QEvent::WindowStateChange && m_clocksBehind && !isMinimized() &&
        isVisible())
        catchUpClocks();
    if (event->type() == QEvent::WindowStateChange && isMinimized() && trayAvailable()) {
        // Hiding from inside the state change confuses some window managers; do it next.
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                hide();
        });
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_clocksBehind && !isMinimized())
        catchUpClocks();
    setSkipTaskbar(this, trayAvailable());
    // The window is mapped after this event; tell the window manager again once it is.
    QTimer::singleShot(0, this, [this] { setSkipTaskbar(this, trayAvailable()); });
}

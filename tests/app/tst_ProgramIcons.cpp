// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawIcon.h"
#include "FakePlatform.h"
#include "accessories/CalendarWindow.h"
#include "accessories/TimeTipWindow.h"
#include "alarm/LastCheckFile.h"
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "app/TrayIcon.h"
#include "platform/ProgramIcons.h"
#include "settings/SettingsFile.h"
#include "worldclock/SetUserClockDialog.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

// The program's icons: each is its SVG, drawn at build time, and wherever an icon is shown it
// has renditions at the size it is shown at and at one and a half and twice that, so that it
// stays sharp on screens scaled to 150 and 200 %.
class TestProgramIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyIconIsItsSvg_data();
    void everyIconIsItsSvg();
    void shownIconsHaveRenditionsForEachScale_data();
    void shownIconsHaveRenditionsForEachScale();

private:
    // Declared first, so it is destroyed last, after the settings, the last-check file and the
    // windows that use paths inside it.
    QTemporaryDir m_dir;
    FakePlatform m_fakes;
    // Members are set up in the order they are declared, so m_fakes already exists when its
    // platform() is taken here.
    Platform m_platform = m_fakes.platform();
    // These stay empty until initTestCase has checked the folder. Being declared after the files,
    // the windows are destroyed before the SettingsFile and LastCheckFile they were built from.
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<LastCheckFile> m_lastCheck;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SetUserClockDialog> m_clocksDialog;
    std::unique_ptr<CalendarWindow> m_calendar;
    std::unique_ptr<TimeTipWindow> m_tip;
    std::unique_ptr<AboutDialog> m_about;
};

namespace {

// An icon's SVG as the build draws it.
QImage drawnSvg(const QString &file, int side)
{
    // The SVG is read from the icon source folder and drawn by drawIcon at side by side pixels.
    // everyIconIsItsSvg holds each rendition of an icon to this image.
    QSvgRenderer svg(QStringLiteral(HORAVIA_ICON_SOURCES "/") + file);
    return drawIcon(svg, side);
}

// The size of the pixmap on a window's "iconLabel", in device-independent pixels. For example, a
// 64 by 64 pixmap with a device pixel ratio of 2 gives 32 by 32.
QSize pictureSize(const QWidget &window)
{
    const QPixmap picture = window.findChild<QLabel *>(QStringLiteral("iconLabel"))->pixmap();
    return picture.deviceIndependentSize().toSize();
}

} // namespace

// Every window is built once, before any data function runs, because
// shownIconsHaveRenditionsForEachScale_data reads its icons and sizes from their widgets.
void TestProgramIcons::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_settings = std::make_unique<SettingsFile>(m_dir.filePath(QStringLiteral("Horavia.ini")));
    m_lastCheck = std::make_unique<LastCheckFile>(m_dir.filePath(QStringLiteral("last-check")));
    m_window = std::make_unique<MainWindow>(m_platform, *m_settings, *m_lastCheck);
    // The clocks dialog gets the world clocks that WorldClockStore reads from the fresh settings
    // file, so its city lists show the program's default entries.
    m_clocksDialog =
        std::make_unique<SetUserClockDialog>(WorldClockStore(*m_settings).read(m_settings->read()));
    m_calendar = std::make_unique<CalendarWindow>(m_fakes.clock);
    m_tip = std::make_unique<TimeTipWindow>();
    m_about = std::make_unique<AboutDialog>(m_fakes.shell);
}

void TestProgramIcons::init()
{
    // An icon whose renditions are missing or unusable says so.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("rendition")));
}

void TestProgramIcons::everyIconIsItsSvg_data()
{
    QTest::addColumn<ProgramIcon>("icon");
    QTest::addColumn<QString>("svg");
    QTest::newRow("program") << ProgramIcon::Horavia << QStringLiteral("horavia.svg");
    QTest::newRow("calendar") << ProgramIcon::Calendar << QStringLiteral("calendar.svg");
    QTest::newRow("time tip") << ProgramIcon::TimeTip << QStringLiteral("tip.svg");
    QTest::newRow("zone") << ProgramIcon::Zone << QStringLiteral("zone.svg");
    QTest::newRow("city") << ProgramIcon::City << QStringLiteral("city.svg");
    QTest::newRow("tool: adjust") << ProgramIcon::ToolAdjust << QStringLiteral("tb-adjust.svg");
    QTest::newRow("tool: calendar")
        << ProgramIcon::ToolCalendar << QStringLiteral("tb-calendar.svg");
    QTest::newRow("tool: timer") << ProgramIcon::ToolTimer << QStringLiteral("tb-timer.svg");
    QTest::newRow("tool: city") << ProgramIcon::ToolCity << QStringLiteral("tb-city.svg");
}

// Each size the icon offers must be square. Taken at ratio 1.0, it must be the SVG drawn at that
// width, pixel for pixel.
void TestProgramIcons::everyIconIsItsSvg()
{
    QFETCH(ProgramIcon, icon);
    QFETCH(QString, svg);
    const QIcon shown = programIcon(icon);
    QVERIFY(!shown.isNull());
    const QList<QSize> sizes = shown.availableSizes();
    // An icon with no fixed-size renditions would pass the loop below without one comparison, so
    // it fails here.
    QVERIFY(!sizes.isEmpty());
    for (const QSize &size : sizes) {
        QCOMPARE(size.width(), size.height());
        // Asking at ratio 1.0 returns the rendition of exactly that size, not one scaled from
        // another size.
        const QImage image =
            shown.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(image == drawnSvg(svg, size.width()),
                 qPrintable(QStringLiteral("%1 at %2 pixels").arg(svg).arg(size.width())));
    }
}

// Each row pairs an icon as a widget shows it with the size, in device-independent pixels, at
// which the widget shows it.
void TestProgramIcons::shownIconsHaveRenditionsForEachScale_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QSize>("shown");

    const auto *toolBar = m_window->findChild<QToolBar *>(QStringLiteral("toolBar"));
    for (const char *tool :
         {"actionToolAdjust", "actionToolCalendar", "actionToolTimer", "actionToolCity"}) {
        const auto *action = m_window->findChild<QAction *>(QLatin1String(tool));
        // All four tool buttons are shown at the tool bar's one icon size.
        QTest::addRow("tool bar: %s", tool) << action->icon() << toolBar->iconSize();
    }
    const auto *zones = m_window->findChild<QComboBox *>(QStringLiteral("zoneCombo"));
    // Only the first entry's icon is checked, at the combo box's icon size.
    QTest::newRow("zone list") << zones->itemIcon(0) << zones->iconSize();
    for (int clock = 1; clock <= 4; ++clock) {
        const auto *cities =
            m_clocksDialog->findChild<QListWidget *>(QStringLiteral("cityList%1").arg(clock));
        // The dialog has four city lists, cityList1 to cityList4; the first item of each is
        // checked.
        QTest::addRow("city list %d", clock) << cities->item(0)->icon() << cities->iconSize();
    }

    // Title bars, panels and task switchers show a window's icon at about 16 to 64 pixels,
    // and trays at 16 to 24.
    for (const int side : {16, 24, 32, 64}) {
        QTest::addRow("main window, %d", side) << m_window->windowIcon() << QSize(side, side);
        QTest::addRow("Calendar window, %d", side) << m_calendar->windowIcon() << QSize(side, side);
    }
    for (const int side : {16, 24})
        QTest::addRow("tray, %d", side)
            << m_window->trayIcon()->icon()->icon() << QSize(side, side);

    // The pictures: their labels keep only a pixmap, made from these icons.
    QTest::newRow("Calendar picture")
        << programIcon(ProgramIcon::Calendar) << pictureSize(*m_calendar);
    QTest::newRow("time tip picture") << programIcon(ProgramIcon::TimeTip) << pictureSize(*m_tip);
    QTest::newRow("About picture") << programIcon(ProgramIcon::Horavia) << pictureSize(*m_about);
}

void TestProgramIcons::shownIconsHaveRenditionsForEachScale()
{
    QFETCH(QIcon, icon);
    QFETCH(QSize, shown);
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // Each shown size must have a rendition at 100, 150 and 200 %, for example 16, 24 and 32
    // pixels for a 16-pixel place.
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        // The size Qt asks for at that scale, rounded as QSize rounds.
        const QSize needed = shown * scale;
        // If the exact size were missing, Qt would scale a neighbouring rendition, and the picture
        // would turn blurred.
        QVERIFY2(sizes.contains(needed),
                 qPrintable(QStringLiteral("no %1-pixel rendition").arg(needed.width())));
        // Qt picks that rendition for the screen's scale, unscaled.
        const QPixmap pixmap = icon.pixmap(shown, scale);
        QCOMPARE(pixmap.size(), needed);
        QCOMPARE(pixmap.devicePixelRatio(), scale);
        QImage pixels = pixmap.toImage();
        // With the ratio set back to 1, the pixmap Qt picked must be pixel for pixel the rendition
        // of the needed size, not a rescaled copy.
        pixels.setDevicePixelRatio(1.0);
        QCOMPARE(pixels, icon.pixmap(needed, 1.0).toImage());
    }
}

QTEST_MAIN(TestProgramIcons)
#include "tst_ProgramIcons.moc"

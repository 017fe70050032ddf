// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "TestFiles.h"
#include "WindowFit.h"
#include "alarm/LastCheckFile.h"
#include "app/MainWindow.h"
#include "clock/ClockArithmetic.h"
#include "settings/SettingsFile.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The main window's layout in every language, font and scale; its keyboard reach and the
// names a screen reader speaks.
class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textsFit_data();
    void textsFit();
    void longestDatesFit_data();
    void longestDatesFit();
    void sizeFollowsTheContentOnly();
    void menuMnemonicsAreDistinct_data();
    void menuMnemonicsAreDistinct();
    void tabReachesTheZoneListAndToolButtons();
    void controlsHaveNames();

private:
    std::unique_ptr<MainWindow> makeWindow();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<LastCheckFile> m_lastCheck;
    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<Platform> m_platform;
    QFont m_font;
};

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

QString widestText(const QFontMetrics &metrics, const QStringList &texts)
{
    QString result;
    for (const QString &text : texts) {
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(result))
            result = text;
    }
    return result;
}

// The reading of 2026 whose local line is the widest in the locale and font: the widest date
// with its weekday over the year, then the widest time of that day to the minute.
QDateTime widestReading(const QFontMetrics &metrics, const QLocale &locale)
{
    QHash<QString, QDateTime> readings;
    const auto add = [&](const QDateTime &reading) {
        readings.insert(formatLocalLine(reading, locale), reading);
    };
    for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1))
        add(QDateTime(day, QTime(12, 0), Qt::UTC));
    const QDate day = readings.value(widestText(metrics, readings.keys())).date();
    readings.clear();
    for (int minute = 0; minute < 24 * 60; ++minute)
        add(QDateTime(day, QTime(minute / 60, minute % 60, minute % 60), Qt::UTC));
    return readings.value(widestText(metrics, readings.keys()));
}

QString faults(const QWidget &window)
{
    return cutOffTexts(&window).join(QLatin1Char('\n'));
}

} // namespace

void TestMainWindowLayout::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_settings = std::make_unique<SettingsFile>(m_dir->filePath(QStringLiteral("Horavia.ini")));
    m_lastCheck = std::make_unique<LastCheckFile>(m_dir->filePath(QStringLiteral("last-check")));
    m_fakes = std::make_unique<FakePlatform>();
    m_fakes->clock.setUtcOffset(8 * 3600);
    m_fakes->clock.setLocal(2026, 6, 2, 2, 0, 0);
    m_platform = std::make_unique<Platform>(m_fakes->platform());
    m_font = QApplication::font();
}

void TestMainWindowLayout::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QApplication::setFont(m_font);
}

std::unique_ptr<MainWindow> TestMainWindowLayout::makeWindow()
{
    auto window = std::make_unique<MainWindow>(*m_platform, *m_settings, *m_lastCheck);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("The main window was not exposed");
    return window;
}

void TestMainWindowLayout::textsFit_data()
{
    addFitRows();
}

void TestMainWindowLayout::textsFit()
{
    QFETCH(QString, language);
    QFETCH(qreal, fontScale);
    LanguageScope scope(language, fontScale);
    const auto window = makeWindow();

    QVERIFY2(cutOffTexts(window.get()).isEmpty(), qPrintable(faults(*window)));
    // The whole menu bar shows, none of its menus folded away behind an extension button.
    const QMenuBar *menuBar = window->menuBar();
    for (QAction *menu : menuBar->actions())
        QVERIFY2(menuBar->actionGeometry(menu).right() < menuBar->width(),
                 qPrintable(menu->text()));
}

void TestMainWindowLayout::longestDatesFit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("family");
    for (const char *locale : {"en_GB", "en_US", "de_DE", "fr_FR", "es_ES", "zh_CN", "ja_JP"}) {
        // Debian's default font, and the one that stands in for Arial.
        for (const char *family : {"DejaVu Sans", "Liberation Sans"})
            QTest::addRow("%s, %s", locale, family) << locale << family;
    }
}

void TestMainWindowLayout::longestDatesFit()
{
    QFETCH(QString, locale);
    QFETCH(QString, family);
    QLocale::setDefault(QLocale(locale));
    QFont font = m_font;
    font.setFamily(family);
    QApplication::setFont(font);
    QVERIFY2(QFontInfo(font).family() == family, qPrintable(QFontInfo(font).family()));
    // Four clocks at local time, so that the panels show the same date as the local line.
    m_fakes->clock.setUtcOffset(0);
    writeWholeFile(m_settings->path(), "[User Clock]\nClock1=+00:00Aaa\nClock2=+00:00Bbb\n"
                                       "Clock3=+00:00Ccc\nClock4=+00:00Ddd\n");
    const QDateTime widest = widestReading(QFontMetrics(font), QLocale());
    m_fakes->clock.setLocal(widest);
    const auto window = makeWindow();

    const auto *localLine = window->findChild<QLabel *>(QStringLiteral("localTimeLabel"));
    QCOMPARE(localLine->text(), formatLocalLine(widest));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("worldClockWeekday4"))->text(),
             formatWeekday(widest.date()));
    QVERIFY2(cutOffTexts(window.get()).isEmpty(), qPrintable(faults(*window)));

    // A narrower day leaves the window as it is: it does not change size from day to day.
    const QSize size = window->size();
    m_fakes->clock.setLocal(2026, 1, 1, 1, 1, 1);
    window->tick();
    QCoreApplication::processEvents();
    QVERIFY(localLine->text() != formatLocalLine(widest));
    QCOMPARE(window->size(), size);
}

void TestMainWindowLayout::sizeFollowsTheContentOnly()
{
    const auto window = makeWindow();
    const QSize normal = window->size();
    // The user cannot resize or maximise it.
    QCOMPARE(window->minimumSize(), normal);
    QCOMPARE(window->maximumSize(), normal);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

    // A larger desktop font makes room for itself, and the clocks' times grow with it.
    const auto *time = window->findChild<QLabel *>(QStringLiteral("worldClockTime1"));
    const qreal timeSize = time->font().pointSizeF();
    QVERIFY(time->font().italic());
    QFont larger = m_font;
    larger.setPointSizeF(m_font.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    QTRY_VERIFY(window->width() > normal.width());
    QTRY_VERIFY(window->height() > normal.height());
    QCOMPARE(time->font().pointSizeF(), timeSize * 1.5);
    QVERIFY2(cutOffTexts(window.get()).isEmpty(), qPrintable(faults(*window)));
}

void TestMainWindowLayout::menuMnemonicsAreDistinct_data()
{
    addFitRows();
}

void TestMainWindowLayout::menuMnemonicsAreDistinct()
{
    QFETCH(QString, language);
    LanguageScope scope(language);
    MainWindow window(*m_platform, *m_settings, *m_lastCheck);
    // The menu bar, its menus and their submenus.
    QList<const QWidget *> menus{window.menuBar()};
    for (qsizetype i = 0; i < menus.size(); ++i) {
        const QWidget *menu = menus[i];
        for (const QAction *action : menu->actions()) {
            if (action->menu())
                menus << action->menu();
        }
    }
    for (const QWidget *menu : menus) {
        QSet<QChar> used;
        for (const QAction *action : menu->actions()) {
            // The alarms in the Alarm Timer menu are listed under their times.
            if (action->isSeparator() || action->data().isValid())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(action->text()));
            const QChar letter = mnemonic.toString().back().toLower();
            QVERIFY2(!used.contains(letter), qPrintable(action->text()));
            used << letter;
        }
    }
}

void TestMainWindowLayout::tabReachesTheZoneListAndToolButtons()
{
    const auto window = makeWindow();
    auto *zones = window->findChild<QComboBox *>(QStringLiteral("zoneCombo"));
    zones->setFocus();
    QStringList order;
    for (QWidget *widget = zones->nextInFocusChain(); widget != zones;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled())
            order << widget->objectName();
    }
    QCOMPARE(order, (QStringList{"toolAdjustButton", "toolCalendarButton", "toolTimerButton",
                                 "toolCityButton"}));

    // A tool button at the focus is pressed with the space bar.
    auto *calendar = window->findChild<QToolButton *>(QStringLiteral("toolCalendarButton"));
    QSignalSpy triggered(window->findChild<QAction *>(QStringLiteral("actionToolCalendar")),
                         &QAction::triggered);
    QTest::keyClick(zones, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), calendar);
    QTest::keyClick(calendar, Qt::Key_Space);
    QCOMPARE(triggered.count(), 1);
}

void TestMainWindowLayout::controlsHaveNames()
{
    const auto window = makeWindow();
    // The zone list is labelled by the line that shows the time in the zone picked.
    QAccessibleInterface *zones = QAccessible::queryAccessibleInterface(
        window->findChild<QComboBox *>(QStringLiteral("zoneCombo")));
    const auto labels = zones->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object()->objectName(), QStringLiteral("zoneTimeLabel"));
    const std::pair<const char *, const char *> tools[] = {{"toolAdjustButton", "Adjust"},
                                                           {"toolCalendarButton", "Calendar"},
                                                           {"toolTimerButton", "Timer"},
                                                           {"toolCityButton", "City"}};
    for (const auto &[button, name] : tools) {
        auto *widget = window->findChild<QToolButton *>(QLatin1String(button));
        QVERIFY2(widget, button);
        // Also where the style shows the icon alone.
        widget->setToolButtonStyle(Qt::ToolButtonIconOnly);
        QCOMPARE(accessibleName(widget), QLatin1String(name));
    }

    // Each panel by its city, time and weekday, following the clock. London at local 02:00
    // on the 2nd, eight hours east of UTC: 19:00 on the 1st.
    auto *london = window->findChild<QGroupBox *>(QStringLiteral("worldClockPanel1"));
    QCOMPARE(accessibleName(london), QStringLiteral("London, 19:00:00, Monday"));
    QCOMPARE(accessibleName(window->findChild<QGroupBox *>(QStringLiteral("worldClockPanel3"))),
             QStringLiteral("Tokyo, 03:00:00, Tuesday"));
    m_fakes->clock.advance(5 * 3600 + 5 * 60 + 9);
    window->tick();
    QCOMPARE(accessibleName(london), QStringLiteral("London, 00:05:09, Tuesday"));
}

QTEST_MAIN(TestMainWindowLayout)
#include "tst_MainWindowLayout.moc"

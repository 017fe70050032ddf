// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "WindowFit.h"
#include "accessories/CalendarWindow.h"
#include "accessories/TimeTipWindow.h"
#include "app/AboutDialog.h"
#include "worldclock/SetUserClockDialog.h"
#include "worldclock/WorldClockStore.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

// Set User Clock, Calendar, About and the time tip laid out for any text, font and scale:
// every text shows in full in each language, with a large font and (run as _200) at 200 %,
// and their pictures are drawn for the screen's scale.
class TestSmallWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textsFit_data();
    void textsFit();
    void noMnemonicClashes_data();
    void noMnemonicClashes();
    void picturesAreDrawnForTheScale_data();
    void picturesAreDrawnForTheScale();

private:
    FakePlatform m_fakes;
};

namespace {

WorldClocks builtInClocks()
{
    WorldClocks clocks;
    for (int i = 0; i < WorldClockCount; ++i)
        clocks[i] = parseWorldClock(QString::fromLatin1(WorldClockStore::BuiltInClocks[i]));
    return clocks;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>(FakePlatform &)>;

// The four windows as the program opens them. The tip shows a time with a day period, the
// longest time text the user's format gives.
const std::pair<const char *, WindowMaker> Windows[] = {
    {"Set User Clock",
     [](FakePlatform &) { return std::make_unique<SetUserClockDialog>(builtInClocks()); }},
    {"Calendar",
     [](FakePlatform &fakes) {
         auto calendar = std::make_unique<CalendarWindow>(fakes.clock);
         calendar->setAttribute(Qt::WA_DeleteOnClose, false);
         return calendar;
     }},
    {"About", [](FakePlatform &fakes) { return std::make_unique<AboutDialog>(fakes.shell); }},
    {"time tip",
     [](FakePlatform &) {
         auto tip = std::make_unique<TimeTipWindow>();
         tip->setAttribute(Qt::WA_DeleteOnClose, false);
         tip->setTimeText(QStringLiteral("10:30:00 AM"));
         return tip;
     }},
};

} // namespace

void TestSmallWindows::init()
{
    m_fakes.clock.setLocal(2026, 9, 30, 10, 30, 0); // a Wednesday, the longest day name
}

void TestSmallWindows::textsFit_data()
{
    addFitRows();
}

void TestSmallWindows::textsFit()
{
    QFETCH(QString, language);
    QFETCH(qreal, fontScale);
    const LanguageScope scope(language, fontScale);

    QStringList faults;
    for (const auto &[name, make] : Windows) {
        const std::unique_ptr<QWidget> window = make(m_fakes);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (const QString &fault : cutOffTexts(window.get()))
            faults << QStringLiteral("%1: %2").arg(QLatin1String(name), fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestSmallWindows::noMnemonicClashes_data()
{
    addLanguageRows();
}

void TestSmallWindows::noMnemonicClashes()
{
    QFETCH(QString, language);
    const LanguageScope scope(language);

    QStringList clashes;
    for (const auto &[name, make] : Windows) {
        for (const QString &clash : mnemonicClashes(make(m_fakes).get()))
            clashes << QStringLiteral("%1: %2").arg(QLatin1String(name), clash);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

void TestSmallWindows::picturesAreDrawnForTheScale_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("Calendar") << 1 << QSize(32, 32);
    QTest::newRow("About") << 2 << QSize(32, 32);
    QTest::newRow("time tip") << 3 << QSize(27, 27);
}

void TestSmallWindows::picturesAreDrawnForTheScale()
{
    QFETCH(int, window);
    QFETCH(QSize, shown);
    const std::unique_ptr<QWidget> shownWindow = Windows[window].second(m_fakes);
    shownWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(shownWindow.get()));

    const auto *picture = shownWindow->findChild<QLabel *>(QStringLiteral("iconLabel"));
    QVERIFY(picture);
    // 1 here, 2 when run as _200: the pixmap has a pixel for every pixel of the screen.
    const qreal scale = shownWindow->screen()->devicePixelRatio();
    const QPixmap pixmap = picture->pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    QCOMPARE(pixmap.size(), shown * scale);
    // Shown as it is, not stretched to a box of another size.
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->contentsRect().size(), shown);
    QVERIFY(!picture->accessibleName().isEmpty());
}

QTEST_MAIN(TestSmallWindows)
#include "tst_SmallWindows.moc"

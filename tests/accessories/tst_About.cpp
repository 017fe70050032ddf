// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About.h"

#include "FakePlatform.h"
#include "app/ProductInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The About box: product name, the two links and what a click on them opens, and "OK".
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void windowAndTexts();
    void linksLookLikeLinks();
    void click_data();
    void click();
    void closing_data();
    void closing();
};

namespace {

QLabel *label(QWidget *about, const QString &name)
{
    return about->findChild<QLabel *>(name);
}

} // namespace

void TestAbout::windowAndTexts()
{
    FakeShellOpener shell;
    About about(shell);
    QCOMPARE(about.windowTitle(), QStringLiteral(" About Horavia"));
    QCOMPARE(about.size(), QSize(323, 105));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about.font().family(), QStringLiteral("Arial"));
    QCOMPARE(about.font().pointSizeF(), 9.0);

    QVERIFY(!label(&about, QStringLiteral("Image1"))->pixmap().isNull());
    QCOMPARE(label(&about, QStringLiteral("Label1"))->text(), QStringLiteral("Horavia 1.21"));
    QCOMPARE(label(&about, QStringLiteral("Label2"))->text(), ProductWebAddress());
    QCOMPARE(label(&about, QStringLiteral("Label3"))->text(),
             QStringLiteral("Mail:") + ContactMailAddress());
    for (const char *name : {"Label1", "Label2", "Label3"}) {
        QLabel *text = label(&about, QString::fromLatin1(name));
        QCOMPARE(text->font().family(), QStringLiteral("Arial"));
        QCOMPARE(text->font().pointSizeF(), 10.5);
        // The whole text fits its box.
        QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <= text->width(), name);
    }
    QCOMPARE(about.findChild<QPushButton *>(QStringLiteral("Command1"))->text(),
             QStringLiteral("OK"));
}

void TestAbout::linksLookLikeLinks()
{
    FakeShellOpener shell;
    About about(shell);
    for (const char *name : {"Label2", "Label3"}) {
        QLabel *link = label(&about, QString::fromLatin1(name));
        QCOMPARE(link->foregroundRole(), QPalette::Highlight);
        QCOMPARE(link->palette().color(link->foregroundRole()),
                 about.palette().color(QPalette::Highlight));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QLabel *title = label(&about, QStringLiteral("Label1"));
    QVERIFY(title->foregroundRole() != QPalette::Highlight);
    QCOMPARE(title->cursor().shape(), Qt::ArrowCursor);
}

void TestAbout::click_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<QUrl>>("opened");

    QTest::newRow("web link") << QStringLiteral("Label2") << Qt::LeftButton
                              << QList<QUrl>{QUrl(ProductWebAddress())};
    QTest::newRow("mail link") << QStringLiteral("Label3") << Qt::LeftButton
                               << QList<QUrl>{
                                      QUrl(QStringLiteral("mailto:") + ContactMailAddress())};
    QTest::newRow("web link, right button")
        << QStringLiteral("Label2") << Qt::RightButton << QList<QUrl>{};
    QTest::newRow("title") << QStringLiteral("Label1") << Qt::LeftButton << QList<QUrl>{};
    QTest::newRow("picture") << QStringLiteral("Image1") << Qt::LeftButton << QList<QUrl>{};
}

void TestAbout::click()
{
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<QUrl>, opened);

    FakeShellOpener shell;
    About about(shell);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(label(&about, target), button);
    QCOMPARE(shell.opened, opened);
    QVERIFY(about.isVisible());
}

void TestAbout::closing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("OK") << false;
    QTest::newRow("Escape") << true;
}

void TestAbout::closing()
{
    QFETCH(bool, escape);
    FakeShellOpener shell;
    About about(shell);
    QTimer::singleShot(0, &about, [&] {
        if (escape)
            QTest::keyClick(&about, Qt::Key_Escape);
        else
            QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("Command1")),
                              Qt::LeftButton);
    });
    const int result = about.exec();
    QCOMPARE(result, escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
    QVERIFY(shell.opened.isEmpty());
}

QTEST_MAIN(TestAbout)
#include "tst_About.moc"

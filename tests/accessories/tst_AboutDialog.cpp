// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"

#include "FakePlatform.h"
#include "app/ProductInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The About box: product name, the two links and what a click on them opens, and "OK".
class TestAboutDialog : public QObject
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

void TestAboutDialog::windowAndTexts()
{
    FakeShellOpener shell;
    AboutDialog about(shell);
    QCOMPARE(about.windowTitle(), QStringLiteral(" About Horavia"));
    QCOMPARE(about.size(), QSize(323, 105));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about.font().family(), QStringLiteral("Arial"));
    QCOMPARE(about.font().pointSizeF(), 9.0);

    QVERIFY(!label(&about, QStringLiteral("iconLabel"))->pixmap().isNull());
    QCOMPARE(label(&about, QStringLiteral("titleLabel"))->text(), QStringLiteral("Horavia 1.21"));
    QCOMPARE(label(&about, QStringLiteral("webLinkLabel"))->text(), productWebAddress());
    QCOMPARE(label(&about, QStringLiteral("mailLinkLabel"))->text(),
             QStringLiteral("Mail:") + contactMailAddress());
    for (const char *name : {"titleLabel", "webLinkLabel", "mailLinkLabel"}) {
        QLabel *text = label(&about, QString::fromLatin1(name));
        QCOMPARE(text->font().family(), QStringLiteral("Arial"));
        QCOMPARE(text->font().pointSizeF(), 10.5);
        // The whole text fits its box.
        QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <= text->width(), name);
    }
    QCOMPARE(about.findChild<QPushButton *>(QStringLiteral("okButton"))->text(),
             QStringLiteral("OK"));
}

void TestAboutDialog::linksLookLikeLinks()
{
    FakeShellOpener shell;
    AboutDialog about(shell);
    for (const char *name : {"webLinkLabel", "mailLinkLabel"}) {
        QLabel *link = label(&about, QString::fromLatin1(name));
        QCOMPARE(link->foregroundRole(), QPalette::Highlight);
        QCOMPARE(link->palette().color(link->foregroundRole()),
                 about.palette().color(QPalette::Highlight));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QLabel *title = label(&about, QStringLiteral("titleLabel"));
    QVERIFY(title->foregroundRole() != QPalette::Highlight);
    QCOMPARE(title->cursor().shape(), Qt::ArrowCursor);
}

void TestAboutDialog::click_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<QUrl>>("opened");

    QTest::newRow("web link") << QStringLiteral("webLinkLabel") << Qt::LeftButton
                              << QList<QUrl>{QUrl(productWebAddress())};
    QTest::newRow("mail link") << QStringLiteral("mailLinkLabel") << Qt::LeftButton
                               << QList<QUrl>{
                                      QUrl(QStringLiteral("mailto:") + contactMailAddress())};
    QTest::newRow("web link, right button")
        << QStringLiteral("webLinkLabel") << Qt::RightButton << QList<QUrl>{};
    QTest::newRow("title") << QStringLiteral("titleLabel") << Qt::LeftButton << QList<QUrl>{};
    QTest::newRow("picture") << QStringLiteral("iconLabel") << Qt::LeftButton << QList<QUrl>{};
}

void TestAboutDialog::click()
{
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<QUrl>, opened);

    FakeShellOpener shell;
    AboutDialog about(shell);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(label(&about, target), button);
    QCOMPARE(shell.opened, opened);
    QVERIFY(about.isVisible());
}

void TestAboutDialog::closing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("OK") << false;
    QTest::newRow("Escape") << true;
}

void TestAboutDialog::closing()
{
    QFETCH(bool, escape);
    FakeShellOpener shell;
    AboutDialog about(shell);
    QSignalSpy finished(&about, &QDialog::finished);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(!about.isModal());

    if (escape)
        QTest::keyClick(&about, Qt::Key_Escape);
    else
        QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("okButton")),
                          Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(),
             escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
    QVERIFY(shell.opened.isEmpty());
}

QTEST_MAIN(TestAboutDialog)
#include "tst_AboutDialog.moc"

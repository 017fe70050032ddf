// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"

#include "FakePlatform.h"
#include "app/ProductInfo.h"

#include <QAccessible>
#include <QApplication>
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
    void linksFromTheKeyboard_data();
    void linksFromTheKeyboard();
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
    // It takes the size its layout needs and cannot be resized.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The desktop's font; the name and the links a little larger.
    QCOMPARE(about.font(), QApplication::font());

    QVERIFY(!label(&about, QStringLiteral("iconLabel"))->pixmap().isNull());
    QCOMPARE(label(&about, QStringLiteral("titleLabel"))->text(), QStringLiteral("Horavia 1.21"));
    QCOMPARE(label(&about, QStringLiteral("webLinkLabel"))->text(), productWebAddress());
    QCOMPARE(label(&about, QStringLiteral("mailLinkLabel"))->text(),
             QStringLiteral("Mail:") + contactMailAddress());
    for (const char *name : {"titleLabel", "webLinkLabel", "mailLinkLabel"}) {
        QLabel *text = label(&about, QString::fromLatin1(name));
        QCOMPARE(text->font().family(), QApplication::font().family());
        QCOMPARE(text->font().pointSizeF(), QApplication::font().pointSizeF() * 10.5 / 9);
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
    QTest::addColumn<int>("key"); // 0: a click on OK
    QTest::newRow("OK") << false << 0;
    QTest::newRow("Enter") << false << int(Qt::Key_Return);
    QTest::newRow("Escape") << true << int(Qt::Key_Escape);
}

void TestAboutDialog::closing()
{
    QFETCH(bool, escape);
    QFETCH(int, key);
    FakeShellOpener shell;
    AboutDialog about(shell);
    QSignalSpy finished(&about, &QDialog::finished);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(!about.isModal());

    if (key != 0)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
        QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("okButton")),
                          Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(),
             escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
    QVERIFY(shell.opened.isEmpty());
}

void TestAboutDialog::linksFromTheKeyboard_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<QUrl>>("opened");

    const QList<QUrl> web{QUrl(productWebAddress())};
    const QList<QUrl> mail{QUrl(QStringLiteral("mailto:") + contactMailAddress())};
    QTest::newRow("web link, Enter") << 1 << int(Qt::Key_Return) << web;
    QTest::newRow("web link, Space") << 1 << int(Qt::Key_Space) << web;
    QTest::newRow("mail link, Enter") << 2 << int(Qt::Key_Enter) << mail;
    QTest::newRow("mail link, a letter") << 2 << int(Qt::Key_A) << QList<QUrl>{};
}

void TestAboutDialog::linksFromTheKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QList<QUrl>, opened);

    FakeShellOpener shell;
    AboutDialog about(shell);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QApplication::setActiveWindow(&about);

    // The focus starts on OK; Tab goes to the web link, then to the mail link.
    QTRY_COMPARE(QApplication::focusWidget(), about.findChild<QPushButton *>("okButton"));
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QLabel *link = label(&about, QLatin1String(tabs == 1 ? "webLinkLabel" : "mailLinkLabel"));
    QCOMPARE(QApplication::focusWidget(), link);
    QVERIFY(link->font().underline());

    QTest::keyClick(link, Qt::Key(key));
    QCOMPARE(shell.opened, opened);
    QVERIFY(about.isVisible());

    // A screen reader speaks the link's text, and names the picture.
    QCOMPARE(QAccessible::queryAccessibleInterface(link)->text(QAccessible::Name), link->text());
    QVERIFY(!QAccessible::queryAccessibleInterface(label(&about, QStringLiteral("iconLabel")))
                 ->text(QAccessible::Name)
                 .isEmpty());
}

QTEST_MAIN(TestAboutDialog)
#include "tst_AboutDialog.moc"

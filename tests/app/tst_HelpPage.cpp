// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "platform/DataFolder.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Help > Contents opens the page in the user's language: the locale's full name first, then
// its language, and the English page when the data folder has neither.
class TestHelpPage : public QObject
{
    Q_OBJECT

private slots:
    void choosesThePageOfTheLocale_data();
    void choosesThePageOfTheLocale();
    void shippedPagesAreFound_data();
    void shippedPagesAreFound();
};

void TestHelpPage::choosesThePageOfTheLocale_data()
{
    QTest::addColumn<QStringList>("pages"); // the translated pages in the data folder
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("chosen");

    const QStringList shipped = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                 QStringLiteral("zh_CN"), QStringLiteral("ja")};
    const QString english = QStringLiteral("Help/Help.html");
    QTest::newRow("German of Germany: the German page") << shipped << "de_DE"
                                                        << "Help/Help.de.html";
    QTest::newRow("German of Austria: the German page") << shipped << "de_AT"
                                                        << "Help/Help.de.html";
    QTest::newRow("French of Canada") << shipped << "fr_CA"
                                      << "Help/Help.fr.html";
    QTest::newRow("Spanish of Mexico") << shipped << "es_MX"
                                       << "Help/Help.es.html";
    QTest::newRow("Japanese") << shipped << "ja_JP"
                              << "Help/Help.ja.html";
    QTest::newRow("Chinese of China: the full name") << shipped << "zh_CN"
                                                     << "Help/Help.zh_CN.html";
    QTest::newRow("Chinese of Taiwan: no Simplified Chinese page") << shipped << "zh_TW" << english;
    QTest::newRow("English of Britain") << shipped << "en_GB" << english;
    QTest::newRow("C locale") << shipped << "C" << english;
    QTest::newRow("a language without a page") << shipped << "pt_BR" << english;
    QTest::newRow("the full name before the language")
        << QStringList{QStringLiteral("pt"), QStringLiteral("pt_BR")} << "pt_BR"
        << "Help/Help.pt_BR.html";
    QTest::newRow("the language when the region has no page")
        << QStringList{QStringLiteral("pt")} << "pt_BR"
        << "Help/Help.pt.html";
    QTest::newRow("translated page missing: English") << QStringList{} << "de_DE" << english;
    QTest::newRow("a folder named like a page is no page")
        << QStringList{QStringLiteral("folder:de")} << "de_DE" << english;
}

void TestHelpPage::choosesThePageOfTheLocale()
{
    QFETCH(QStringList, pages);
    QFETCH(QString, locale);
    QFETCH(QString, chosen);

    QTemporaryDir data;
    QVERIFY(data.isValid());
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("Help")));
    writeWholeFile(data.filePath(QStringLiteral("Help/Help.html")), "<html lang=\"en\">");
    for (const QString &page : pages) {
        if (page.startsWith(QLatin1String("folder:"))) {
            QVERIFY(QDir(data.path()).mkpath(QStringLiteral("Help/Help.%1.html").arg(page.mid(7))));
            continue;
        }
        writeWholeFile(data.filePath(QStringLiteral("Help/Help.%1.html").arg(page)), "<html>");
    }

    QCOMPARE(helpPageFor(QLocale(locale), data.path()), chosen);
}

void TestHelpPage::shippedPagesAreFound_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << "de_DE"
                            << "Help/Help.de.html";
    QTest::newRow("French") << "fr_FR"
                            << "Help/Help.fr.html";
    QTest::newRow("Spanish") << "es_ES"
                             << "Help/Help.es.html";
    QTest::newRow("Simplified Chinese") << "zh_CN"
                                        << "Help/Help.zh_CN.html";
    QTest::newRow("Japanese") << "ja_JP"
                              << "Help/Help.ja.html";
    QTest::newRow("English") << "en_US"
                             << "Help/Help.html";
}

// The pages in data/ are named as helpPageFor() looks for them.
void TestHelpPage::shippedPagesAreFound()
{
    QFETCH(QString, locale);
    QFETCH(QString, chosen);
    QCOMPARE(helpPageFor(QLocale(locale), QStringLiteral(HORAVIA_DATA_SOURCES)), chosen);
}

QTEST_GUILESS_MAIN(TestHelpPage)
#include "tst_HelpPage.moc"

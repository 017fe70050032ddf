// SPDX-License-Identifier: GPL-3.0-or-later
#include "worldclock/ClockChoices.h"

#include <QTest>

Q_DECLARE_METATYPE(ClockSetting)
Q_DECLARE_METATYPE(ClockSelection)

char *toString(const ClockSetting &setting)
{
    return QTest::toString(setting.name + u'=' + setting.clockSpec);
}

class TestClockChoices : public QObject
{
    Q_OBJECT

private slots:
    void saveSettings_data();
    void saveSettings();
    void defaultSettings();
};

namespace {

ClockSetting setting(const char *name, const char *clockSpec)
{
    return {QString::fromLatin1(name), QString::fromLatin1(clockSpec)};
}

} // namespace

void TestClockChoices::saveSettings_data()
{
    QTest::addColumn<ClockSelection>("selection");
    QTest::addColumn<QList<ClockSetting>>("expected");

    const QString tokyo = QStringLiteral("+09:00Tokyo");
    const QString bern = QStringLiteral("+01:00Bern ");
    const QString kabul = QStringLiteral("+04:30Kabul");
    const QString hawaii = QStringLiteral("-10:00Hawaii");

    QTest::newRow("all four, in clock order")
        << ClockSelection{hawaii, tokyo, bern, kabul}
        << QList<ClockSetting>{setting("Clock1", "-10:00Hawaii"), setting("Clock2", "+09:00Tokyo"),
                               setting("Clock3", "+01:00Bern "), setting("Clock4", "+04:30Kabul")};
    QTest::newRow("the same city twice")
        << ClockSelection{tokyo, tokyo, tokyo, tokyo}
        << QList<ClockSetting>{setting("Clock1", "+09:00Tokyo"), setting("Clock2", "+09:00Tokyo"),
                               setting("Clock3", "+09:00Tokyo"), setting("Clock4", "+09:00Tokyo")};
    QTest::newRow("cleared list is left out")
        << ClockSelection{hawaii, std::nullopt, bern, kabul}
        << QList<ClockSetting>{setting("Clock1", "-10:00Hawaii"), setting("Clock3", "+01:00Bern "),
                               setting("Clock4", "+04:30Kabul")};
    QTest::newRow("only the last")
        << ClockSelection{std::nullopt, std::nullopt, std::nullopt, kabul}
        << QList<ClockSetting>{setting("Clock4", "+04:30Kabul")};
    QTest::newRow("nothing selected") << ClockSelection{} << QList<ClockSetting>{};
}

void TestClockChoices::saveSettings()
{
    QFETCH(ClockSelection, selection);
    QFETCH(QList<ClockSetting>, expected);
    QCOMPARE(SaveSettings(selection), expected);
}

void TestClockChoices::defaultSettings()
{
    const QList<ClockSetting> expected = {
        setting("Clock1", "+00:00London"), setting("Clock2", "+01:00Paris"),
        setting("Clock3", "+09:00Tokyo"), setting("Clock4", "-05:00New York")};
    QCOMPARE(DefaultSettings(), expected);
}

QTEST_GUILESS_MAIN(TestClockChoices)
#include "tst_ClockChoices.moc"

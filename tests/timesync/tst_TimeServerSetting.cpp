// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeServerSetting.h"

#include "settings/SettingsSnapshot.h"

#include <QTest>

using Status = SettingsSnapshot::Status;
// Lets SettingsSnapshot::Status be a column type in the _data() table.
Q_DECLARE_METATYPE(Status)

// Which server the settings name, and the rule for a value that names none.
class TestTimeServerSetting : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

void TestTimeServerSetting::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("host"); // empty: no server
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("text");

    const QString nist = QStringLiteral("129.6.15.28");
    QTest::newRow("no settings file") << QByteArray() << Status::Missing << nist << 13 << "";
    QTest::newRow("file not readable") << QByteArray() << Status::Unreadable << nist << 13 << "";
    QTest::newRow("no section") << QByteArray("[User Clock]\nClock1=+01:00Paris\n") << Status::Read
                                << nist << 13 << "";
    // Only the key inside [Internet Time] counts; Server under another section is ignored.
    QTest::newRow("Server of another section")
        << QByteArray("[Proxy]\nServer=proxy.example.org:8080\n[Internet Time]\n") << Status::Read
        << nist << 13 << "";
    QTest::newRow("no key") << QByteArray("[Internet Time]\nTimeout=5\n") << Status::Read << nist
                            << 13 << "";
    QTest::newRow("unknown") << QByteArray("[Internet Time]\nServer=unknown\n") << Status::Read
                             << nist << 13 << "";
    QTest::newRow("empty") << QByteArray("[Internet Time]\nServer=\n") << Status::Read << nist << 13
                           << "";
    QTest::newRow("blanks") << QByteArray("[Internet Time]\nServer= \t \n") << Status::Read << nist
                            << 13 << "";

    QTest::newRow("host") << QByteArray("[Internet Time]\nServer=time.example.org\n")
                          << Status::Read << "time.example.org" << 13 << "time.example.org";
    // A comment line, CR LF line ends and blanks around "=" are all accepted; text holds the
    // trimmed value.
    QTest::newRow("host and port, CR LF")
        << QByteArray("; mine\r\n[Internet Time]\r\nServer = 127.0.0.1:4013\r\n") << Status::Read
        << "127.0.0.1" << 4013 << "127.0.0.1:4013";
    QTest::newRow("IPv6 with port") << QByteArray("[Internet Time]\nServer=[::1]:1313\n")
                                    << Status::Read << "::1" << 1313 << "[::1]:1313";

    // 99999 is beyond the largest port, so no server is read, yet the raw value is kept in text.
    QTest::newRow("port out of range") << QByteArray("[Internet Time]\nServer=127.0.0.1:99999\n")
                                       << Status::Read << "" << 0 << "127.0.0.1:99999";
    QTest::newRow("address, not a server")
        << QByteArray("[Internet Time]\nServer=daytime://time.example.org\n") << Status::Read << ""
        << 0 << "daytime://time.example.org";
}

void TestTimeServerSetting::read()
{
    QFETCH(QByteArray, file);
    QFETCH(Status, status);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, text);

    // The snapshot carries the file contents and read status, so no file is touched here.
    const TimeServerSetting setting = readTimeServerSetting(SettingsSnapshot(file, status));
    QCOMPARE(setting.server.has_value(), !host.isEmpty());
    if (setting.server) {
        QCOMPARE(setting.server->host, host);
        QCOMPARE(int(setting.server->port), port);
    }
    QCOMPARE(setting.text, text);
}

QTEST_GUILESS_MAIN(TestTimeServerSetting)
#include "tst_TimeServerSetting.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeServer.h"

#include <QTest>

// Qt Test cases for parseTimeServer, which reads "host" or "host:port" text typed for a time
// server.
class TestTimeServer : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

// An empty expected host means the text must be refused. When no port is given, 13 is expected,
// the Daytime port. Blanks around the text are trimmed, brackets are removed from an IPv6 host,
// and a bare IPv6 address keeps its colons because it has no port.
void TestTimeServer::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host"); // empty: not a server
    QTest::addColumn<int>("port");

    QTest::newRow("IPv4 address") << "129.6.15.28"
                                  << "129.6.15.28" << 13;
    QTest::newRow("host name") << "time.example.org"
                               << "time.example.org" << 13;
    QTest::newRow("host name and port") << "time.example.org:1313"
                                        << "time.example.org" << 1313;
    QTest::newRow("address and port") << "127.0.0.1:4013"
                                      << "127.0.0.1" << 4013;
    QTest::newRow("blanks around") << "  time.example.org:13 \t"
                                   << "time.example.org" << 13;
    QTest::newRow("highest port") << "time.example.org:65535"
                                  << "time.example.org" << 65535;
    QTest::newRow("IPv6 in brackets with port") << "[::1]:1313"
                                                << "::1" << 1313;
    QTest::newRow("IPv6 in brackets") << "[2001:db8::1]"
                                      << "2001:db8::1" << 13;
    QTest::newRow("bare IPv6") << "2001:db8::1"
                               << "2001:db8::1" << 13;
    QTest::newRow("international name") << "zeit.bücher.example"
                                        << "zeit.bücher.example" << 13;

    // Refused rows start here. The port must be digits only, from 1 to 65535, and appear once.
    QTest::newRow("empty") << ""
                           << "" << 0;
    QTest::newRow("port only") << ":13"
                               << "" << 0;
    QTest::newRow("colon, no port") << "time.example.org:"
                                    << "" << 0;
    QTest::newRow("port 0") << "time.example.org:0"
                            << "" << 0;
    QTest::newRow("port too big") << "time.example.org:65536"
                                  << "" << 0;
    QTest::newRow("port not a number") << "time.example.org:daytime"
                                       << "" << 0;
    QTest::newRow("negative port") << "time.example.org:-13"
                                   << "" << 0;
    QTest::newRow("two ports") << "time.example.org:13:14"
                               << "" << 0;
    // A host may not contain blanks, a scheme, or an empty label between dots.
    QTest::newRow("blank inside") << "time example.org"
                                  << "" << 0;
    QTest::newRow("address") << "daytime://time.example.org"
                             << "" << 0;
    QTest::newRow("empty label") << "time..example.org"
                                 << "" << 0;
    // Brackets must close, be followed only by ":port" with digits, and hold an IPv6 address. An
    // IPv4 address or nothing in brackets is refused.
    QTest::newRow("unclosed bracket") << "[::1:13"
                                      << "" << 0;
    QTest::newRow("text after bracket") << "[::1]13"
                                        << "" << 0;
    QTest::newRow("bracket, colon, no port") << "[::1]:"
                                             << "" << 0;
    QTest::newRow("IPv4 in brackets") << "[127.0.0.1]:13"
                                      << "" << 0;
    QTest::newRow("empty brackets") << "[]:13"
                                    << "" << 0;
}

void TestTimeServer::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);

    const auto server = parseTimeServer(text);
    QCOMPARE(server.has_value(), !host.isEmpty());
    if (server) {
        QCOMPARE(server->host, host);
        // The port is cast to int so it compares with the column's type.
        QCOMPARE(int(server->port), port);
    }
}

QTEST_GUILESS_MAIN(TestTimeServer)
#include "tst_TimeServer.moc"

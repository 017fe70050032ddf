// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileText.h"

#include <QRandomGenerator>
#include <QString>
#include <QTest>

#include <optional>

namespace {

// Building blocks of random settings texts: every kind of line a hand-edited file may hold.
const QList<QByteArray> Sections = {"User Clock", "user clock", "Alarm1", "ALARM1",
                                    "Zürich",     "ZÜRICH",     "Notes"};
const QList<QByteArray> Keys = {"Clock1", "CLOCK1", "ATime", "Ärger", "ärger", "x"};
const QList<QByteArray> Values = {"a", "+01:00Bern", "b c", "x=y", "Zürich", "", "'q'"};
const QList<QByteArray> Junk = {"",        "; comment", "  # Clock1=old", "junk",
                                "=no key", "[broken",   "\xFF\xFE",       " \t "};

const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

template <typename T> const T &pick(QRandomGenerator &random, const QList<T> &list)
{
    return list.at(random.bounded(int(list.size())));
}

QByteArray randomLine(QRandomGenerator &random)
{
    switch (random.bounded(4)) {
    case 0:
        return (random.bounded(2) ? "[" : "  [ ") + pick(random, Sections) + "]";
    case 1:
        return pick(random, Keys) + (random.bounded(2) ? "=" : " = ") + pick(random, Values);
    default:
        return pick(random, Junk);
    }
}

QByteArray randomText(QRandomGenerator &random)
{
    const QByteArray lineBreak = random.bounded(2) ? "\r\n" : "\n";
    QByteArray text = random.bounded(4) == 0 ? Bom : QByteArray();
    const int lines = random.bounded(12);
    for (int i = 0; i < lines; ++i) {
        text += randomLine(random);
        if (i + 1 < lines || random.bounded(2))
            text += lineBreak;
    }
    return text;
}

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

std::optional<QByteArray> valueOf(const QByteArray &text, const QByteArray &section,
                                  const QByteArray &key)
{
    const auto value = ProfileText::findValue(text, section, key);
    return value ? std::optional<QByteArray>(value->toByteArray()) : std::nullopt;
}

qsizetype commentLines(const QByteArray &text)
{
    qsizetype count = 0;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray body = line.trimmed();
        count += body.startsWith(';') || body.startsWith('#');
    }
    return count;
}

bool onlyCrlf(const QByteArray &text)
{
    for (qsizetype i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1)) {
        if (i == 0 || text[i - 1] != '\r')
            return false;
    }
    return true;
}

// The bytes of before that after no longer holds, given that after keeps the longest
// possible common start and end.
QByteArray removedPart(const QByteArray &before, const QByteArray &after)
{
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return before.sliced(start, before.size() - start - end);
}

} // namespace

class TestProfileText : public QObject
{
    Q_OBJECT

private slots:
    void utf8Prefix_data();
    void utf8Prefix();
    void headerLines_data();
    void headerLines();
    void randomTexts();
};

void TestProfileText::utf8Prefix_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("shorter") << QByteArray("abc") << 5 << QByteArray("abc");
    QTest::newRow("exactly") << QByteArray("abcde") << 5 << QByteArray("abcde");
    QTest::newRow("ASCII cut") << QByteArray("abcdef") << 5 << QByteArray("abcde");
    QTest::newRow("cut before a 2-byte character")
        << QByteArray("abcdé") << 5 << QByteArray("abcd");
    QTest::newRow("2-byte character fits") << QByteArray("abcéz") << 5 << QByteArray("abcé");
    QTest::newRow("inside a 3-byte character, after byte 1")
        << QByteArray("abcd€") << 5 << QByteArray("abcd");
    QTest::newRow("inside a 3-byte character, after byte 2")
        << QByteArray("abc€") << 5 << QByteArray("abc");
    QTest::newRow("inside a 4-byte character, after byte 3")
        << QByteArray("ab😀") << 5 << QByteArray("ab");
    QTest::newRow("only a 4-byte character") << QByteArray("😀") << 3 << QByteArray();
    QTest::newRow("stray continuation bytes")
        << QByteArray(8, '\x80') << 5 << QByteArray(2, '\x80');
}

void TestProfileText::utf8Prefix()
{
    QFETCH(QByteArray, text);
    QFETCH(int, maxBytes);
    QFETCH(QByteArray, expected);
    QCOMPARE(ProfileText::utf8Prefix(text, maxBytes).toByteArray(), expected);
}

void TestProfileText::headerLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("clock1"); // the value read, "<none>" for none
    QTest::addColumn<QByteArray>("withoutAlarm1");

    const QByteArray right = "[User Clock]\nClock1=right\n";
    QTest::newRow("bracket in a comment")
        << "; [User Clock]\nClock1=wrong\n" + right << QByteArray("right")
        << "; [User Clock]\nClock1=wrong\n" + right;
    QTest::newRow("bracket inside a junk line")
        << "note [User Clock]\nClock1=wrong\n" + right << QByteArray("right")
        << "note [User Clock]\nClock1=wrong\n" + right;
    QTest::newRow("bracket in a value")
        << "[Other]\nk=[User Clock]\nClock1=wrong\n" + right << QByteArray("right")
        << "[Other]\nk=[User Clock]\nClock1=wrong\n" + right;
    QTest::newRow("header after blanks")
        << QByteArray(" \t [User Clock]\nClock1=indented\n") << QByteArray("indented")
        << QByteArray(" \t [User Clock]\nClock1=indented\n");
    QTest::newRow("carriage return before the bracket")
        << QByteArray("\r[User Clock]\nClock1=no\n") << QByteArray("<none>")
        << QByteArray("\r[User Clock]\nClock1=no\n");
    QTest::newRow("byte-order mark, then the header")
        << "\xEF\xBB\xBF" + right << QByteArray("right") << "\xEF\xBB\xBF" + right;
    QTest::newRow("many blank lines") << QByteArray(100000, '\n') + right << QByteArray("right")
                                      << QByteArray(100000, '\n') + right;
    QTest::newRow("only comments after the last header")
        << QByteArray("[Other]\n; [User Clock]\n;Clock1=no") << QByteArray("<none>")
        << QByteArray("[Other]\n; [User Clock]\n;Clock1=no");
    QTest::newRow("second section of the name")
        << "[User Clock]\nClock2=x\n[B]\n#[x]\n  " + right << QByteArray("right")
        << "[User Clock]\nClock2=x\n[B]\n#[x]\n  " + right;
    QTest::newRow("removed sections among look-alikes")
        << QByteArray(
               "[Keep]\na=1\n; [Alarm1] note\n  [Alarm1]\nb=2\n[Keep2]\nx [Alarm1]\n[ALARM1 ]\nc=3")
        << QByteArray("<none>")
        << QByteArray("[Keep]\na=1\n; [Alarm1] note\n[Keep2]\nx [Alarm1]\n");
}

// Only a line whose first byte other than blanks is "[" is a header; the functions pass
// over other lines without reading them one by one, and must still find every header.
void TestProfileText::headerLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, clock1);
    QFETCH(QByteArray, withoutAlarm1);

    const auto value = valueOf(text, "User Clock", "Clock1");
    QCOMPARE(value.value_or("<none>"), clock1);
    QCOMPARE(ProfileText::removeSection(text, "Alarm1"), withoutAlarm1);
}

// Random hand-edited texts, random writes and deletes: a write is read back, changes no
// other key, touches no other line, adds no stray line, keeps comments, BOM and line ends;
// a delete removes only its own section.
void TestProfileText::randomTexts()
{
    QRandomGenerator random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const QByteArray text = randomText(random);
        const QByteArray section = pick(random, Sections);
        const QByteArray key = pick(random, Keys);
        const QByteArray value = pick(random, Values);
        const QByteArray written = random.bounded(4) ? value : value + "\nstray=line";
        const QByteArray stored =
            value.startsWith('\'') ? value.sliced(1, value.size() - 2) : value;

        const QByteArray changed = ProfileText::setEntry(text, section, key, written);
        QVERIFY2(valueOf(changed, section, key) == stored, text.constData());
        QCOMPARE(ProfileText::setEntry(changed, section, key, written), changed);
        QVERIFY2(!removedPart(text, changed).contains('\n'), text.constData());
        QVERIFY2(changed.count('\n') - text.count('\n') <= 3, text.constData());
        QCOMPARE(commentLines(changed), commentLines(text));
        QCOMPARE(changed.startsWith(Bom), text.startsWith(Bom));
        if (text.contains('\n') && onlyCrlf(text))
            QVERIFY2(onlyCrlf(changed), text.constData());

        const QByteArray removed = ProfileText::removeSection(text, section);
        for (const QByteArray &otherSection : Sections) {
            for (const QByteArray &otherKey : Keys) {
                const bool sameSection = sameName(otherSection, section);
                if (!sameSection || !sameName(otherKey, key))
                    QVERIFY2(valueOf(changed, otherSection, otherKey) ==
                                 valueOf(text, otherSection, otherKey),
                             text.constData());
                if (sameSection)
                    QVERIFY2(!valueOf(removed, otherSection, otherKey), text.constData());
                else
                    QVERIFY2(valueOf(removed, otherSection, otherKey) ==
                                 valueOf(text, otherSection, otherKey),
                             text.constData());
            }
        }
        QCOMPARE(removed.startsWith(Bom), text.startsWith(Bom));
    }
}

QTEST_APPLESS_MAIN(TestProfileText)
#include "tst_ProfileText.moc"

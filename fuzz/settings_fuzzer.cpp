// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the settings file: random file bytes, then a few reads, writes and section
// removals decoded from the input. Each call runs on a real file through SettingsFile and on
// the text through the ProfileText functions; the two must agree, the text functions must
// agree with a plain line-by-line reading, and each change must keep every byte it has no
// business touching.
//
// Input: two bytes of file length, the file, then calls. A call is one byte (its kind, whether
// the file exists, and for a write how many entries it has) and its names and values, each a
// length byte and that many bytes; a length byte with the top bit set picks a name already in
// the file instead.
#include "settings/ProfileText.h"
#include "settings/SettingsFile.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QUtf8StringView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, const QByteArray &before, const QByteArray &after)
{
    std::fprintf(stderr, "settings fuzzer: %s\nbefore: %s\nafter:  %s\n", what,
                 before.toPercentEncoding().constData(), after.toPercentEncoding().constData());
    std::abort();
}

class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    QByteArray bytes(std::size_t count)
    {
        count = std::min(count, m_size - m_pos);
        const QByteArray result(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(count));
        m_pos += count;
        return result;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Names found in the text: section names of header lines and keys of entry lines.
std::vector<QByteArray> namesIn(const QByteArray &text)
{
    std::vector<QByteArray> names;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray body = line.trimmed();
        if (body.startsWith('['))
            names.push_back(body.mid(1, body.indexOf(']') < 0 ? -1 : body.indexOf(']') - 1));
        else if (const qsizetype equals = line.indexOf('='); equals >= 0)
            names.push_back(line.left(equals));
    }
    return names;
}

QByteArray name(Input &in, const QByteArray &text)
{
    const std::uint8_t length = in.byte();
    if (length & 0x80) {
        const std::vector<QByteArray> names = namesIn(text);
        if (!names.empty())
            return names[std::size_t(length & 0x7F) % names.size()];
    }
    return in.bytes(length & 0x3F);
}

bool isAscii(const QByteArray &s)
{
    for (const char c : s) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

QByteArray blanksTrimmed(QByteArray s)
{
    while (!s.isEmpty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == ' ' || s.back() == '\t'))
        s.chop(1);
    return s;
}

QByteArray firstLine(const QByteArray &s)
{
    qsizetype end = 0;
    while (end < s.size() && s[end] != '\n' && s[end] != '\r')
        ++end;
    return s.left(end);
}

// A section name that a header line gives back as it was written.
bool plainSection(const QByteArray &section)
{
    return !firstLine(section).contains(']');
}

// A key that an entry line gives back as it was written.
bool plainKey(const QByteArray &key)
{
    const QByteArray k = blanksTrimmed(firstLine(key));
    return !k.contains('=') && !k.startsWith(';') && !k.startsWith('#') && !k.startsWith('[');
}

// A stored value as a read gives it: without blanks and one pair of quotes around it.
QByteArray unquoted(QByteArray v)
{
    v = blanksTrimmed(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

// What a read gives back for a value written as value.
QByteArray valueReadBack(const QByteArray &value)
{
    return unquoted(firstLine(value));
}

std::optional<QByteArray> find(const QByteArray &text, const QByteArray &section,
                               const QByteArray &key)
{
    const auto value = ProfileText::findValue(text, section, key);
    return value ? std::optional<QByteArray>(value->toByteArray()) : std::nullopt;
}

// Lines of text from after its byte-order mark, each with its line feed.
std::vector<QByteArrayView> linesOf(const QByteArray &text)
{
    QByteArrayView rest(text);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    std::vector<QByteArrayView> lines;
    while (!rest.isEmpty()) {
        const qsizetype lf = rest.indexOf('\n');
        const qsizetype length = lf < 0 ? rest.size() : lf + 1;
        lines.push_back(rest.first(length));
        rest = rest.sliced(length);
    }
    return lines;
}

// A write changes at most the inside of one line, or adds whole lines.
void checkOneLineChanged(const QByteArray &before, const QByteArray &after)
{
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArray removed = before.mid(prefix, before.size() - prefix - suffix);
    const QByteArray added = after.mid(prefix, after.size() - prefix - suffix);
    if (removed.contains('\n'))
        fail("a write changed more than one line", before, after);
    if (!removed.isEmpty() && added.contains('\n'))
        fail("a write split a line", before, after);
}

// A section removal keeps the remaining lines as they were, in their order.
void checkWholeLinesRemoved(const QByteArray &before, const QByteArray &after)
{
    if (before.startsWith("\xEF\xBB\xBF") != after.startsWith("\xEF\xBB\xBF") && !after.isEmpty())
        fail("a removal touched the byte-order mark", before, after);
    const std::vector<QByteArrayView> old = linesOf(before);
    std::size_t next = 0;
    for (const QByteArrayView line : linesOf(after)) {
        while (next < old.size() && old[next] != line)
            ++next;
        if (next == old.size())
            fail("a removal changed a line it kept", before, after);
        ++next;
    }
}

// A plain reading of the format, line by line, for the ProfileText functions to agree with:
// they pass over lines that cannot matter without looking at them one by one.
namespace Reference {

bool sameName(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if ((a[i] | b[i]) & 0x80) {
            return QAnyStringView::compare(QUtf8StringView(a.sliced(i)),
                                           QUtf8StringView(b.sliced(i)), Qt::CaseInsensitive) == 0;
        }
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return a.size() == b.size();
}

struct Line
{
    qsizetype begin, end, next; // text without its line break; where the next line starts
    enum
    {
        Other,
        Header,
        Entry
    } kind;
    QByteArray name;
    qsizetype valueBegin; // an entry's value, after "=" and the blanks that follow it
};

std::vector<Line> lines(const QByteArray &text)
{
    std::vector<Line> result;
    qsizetype pos = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < text.size()) {
        const qsizetype lf = text.indexOf('\n', pos);
        Line line{pos, lf < 0 ? text.size() : lf, lf < 0 ? text.size() : lf + 1, Line::Other, {},
                  0};
        if (line.end > line.begin && text[line.end - 1] == '\r')
            --line.end;
        const QByteArray raw = text.mid(line.begin, line.end - line.begin);
        const QByteArray body = blanksTrimmed(raw);
        const qsizetype equals = raw.indexOf('=');
        if (body.isEmpty() || body.startsWith(';') || body.startsWith('#')) {
        } else if (body.startsWith('[')) {
            line.kind = Line::Header;
            const qsizetype close = body.indexOf(']');
            line.name = blanksTrimmed(body.mid(1, close < 0 ? -1 : close - 1));
        } else if (equals >= 0) {
            line.kind = Line::Entry;
            line.name = blanksTrimmed(raw.left(equals));
            line.valueBegin = line.begin + equals + 1;
            while (line.valueBegin < line.end &&
                   (text[line.valueBegin] == ' ' || text[line.valueBegin] == '\t'))
                ++line.valueBegin;
        }
        result.push_back(line);
        pos = line.next;
    }
    return result;
}

// What findValue must give: the first entry of the key in a section of that name.
std::optional<QByteArray> findValue(const QByteArray &text, QByteArray section, QByteArray key)
{
    section = blanksTrimmed(firstLine(section));
    key = blanksTrimmed(firstLine(key));
    bool inSection = false;
    for (const Line &line : lines(text)) {
        if (line.kind == Line::Header)
            inSection = sameName(line.name, section);
        else if (line.kind == Line::Entry && inSection && sameName(line.name, key))
            return unquoted(text.mid(line.valueBegin, line.end - line.valueBegin));
    }
    return std::nullopt;
}

// What setEntry must give: the first entry of the key in a section of that name gets the
// value; else the key goes after the last entry, or the header, of the first such section;
// else a new section goes at the end.
QByteArray setEntry(const QByteArray &text, QByteArray section, QByteArray key, QByteArray value)
{
    section = blanksTrimmed(firstLine(section));
    key = blanksTrimmed(firstLine(key));
    value = firstLine(value);
    bool inSection = false;
    bool inFirst = false;
    qsizetype insertAt = -1;
    for (const Line &line : lines(text)) {
        if (line.kind == Line::Header) {
            inSection = sameName(line.name, section);
            inFirst = inSection && insertAt < 0;
            if (inFirst)
                insertAt = line.next;
        } else if (line.kind == Line::Entry && inSection) {
            if (sameName(line.name, key))
                return text.left(line.valueBegin) + value + text.mid(line.end);
            if (inFirst)
                insertAt = line.next;
        }
    }
    const qsizetype lf = text.indexOf('\n');
    const QByteArray lineBreak = lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
    const bool endsOpen =
        text.size() > (text.startsWith("\xEF\xBB\xBF") ? 3 : 0) && !text.endsWith('\n');
    if (insertAt < 0)
        return text + (endsOpen ? lineBreak : QByteArray()) + '[' + section + ']' + lineBreak +
               key + '=' + value + lineBreak;
    const QByteArray added = (insertAt == text.size() && endsOpen ? lineBreak : QByteArray()) +
                             key + '=' + value + lineBreak;
    return text.left(insertAt) + added + text.mid(insertAt);
}

QByteArray removeSection(const QByteArray &text, QByteArray section)
{
    section = blanksTrimmed(firstLine(section));
    QByteArray result = text.startsWith("\xEF\xBB\xBF") ? text.left(3) : QByteArray();
    bool removing = false;
    for (const Line &line : lines(text)) {
        if (line.kind == Line::Header)
            removing = sameName(line.name, section);
        if (!removing)
            result += text.mid(line.begin, line.next - line.begin);
    }
    return result;
}

} // namespace Reference

QString folder()
{
    static std::unique_ptr<QTemporaryDir> dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        auto d =
            std::make_unique<QTemporaryDir>((QFileInfo(shm).isWritable() ? shm : QDir::tempPath()) +
                                            QStringLiteral("/horavia-fuzz-XXXXXX"));
        if (!d->isValid())
            std::abort();
        return d;
    }();
    return dir->path();
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in(data, size);
    const std::size_t length = std::size_t(in.byte()) | std::size_t(in.byte()) << 8;
    QByteArray text = in.bytes(length);

    const QString path = folder() + QStringLiteral("/Horavia.ini");
    QFile::remove(path);
    SettingsFile settings(path);
    bool exists = false;

    for (int call = 0; call < 8 && !in.atEnd(); ++call) {
        const std::uint8_t kind = in.byte();
        if (!exists && !(kind & 0x80)) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
                std::abort();
            exists = true;
        }
        const QString section = QString::fromUtf8(name(in, text));
        const QString key = QString::fromUtf8(name(in, text));
        const QByteArray s = section.toUtf8();
        const QByteArray k = key.toUtf8();
        const QByteArray before = exists ? text : QByteArray();

        switch (kind % 3) {
        case 0: { // read
            const auto value = find(before, s, k);
            if (value != Reference::findValue(before, s, k))
                fail("findValue disagrees with a plain line-by-line reading", before, s + '/' + k);
            const std::optional<QString> expected = value && *value != "unknown"
                                                        ? std::optional(QString::fromUtf8(*value))
                                                        : std::nullopt;
            const SettingsSnapshot snapshot = settings.read();
            if (snapshot.status() !=
                    (exists ? SettingsSnapshot::Status::Read : SettingsSnapshot::Status::Missing) ||
                snapshot.text() != before)
                fail("a read did not give the file as it is", before, snapshot.text());
            if (snapshot.value(section, key) != expected)
                fail("a read disagrees with findValue", before, expected.value_or("").toUtf8());
            if (value) {
                const QByteArrayView cut = ProfileText::utf8Prefix(*value, 999);
                if (cut.size() > 999 || cut.size() < std::min<qsizetype>(value->size(), 996) ||
                    !value->startsWith(cut))
                    fail("utf8Prefix cut badly", *value, cut.toByteArray());
                if (QString::fromUtf8(*value).toUtf8() == *value &&
                    QString::fromUtf8(cut).toUtf8() != cut)
                    fail("utf8Prefix cut inside a character", *value, cut.toByteArray());
            }
            break;
        }
        case 1: { // write one to three entries of one section, each checked as its own step
            const int count = 1 + (kind >> 3 & 3) % 3;
            QList<SettingsEntry> entries;
            QByteArray after = before;
            for (int e = 0; e < count; ++e) {
                const QString entryKey = e == 0 ? key : QString::fromUtf8(name(in, text));
                const QString value = QString::fromUtf8(name(in, text));
                entries.append({entryKey, value});
                const QByteArray stepBefore = after;
                const QByteArray ek = entryKey.toUtf8();
                const QByteArray v = value.toUtf8();
                after = ProfileText::setEntry(stepBefore, s, ek, v);
                if (after != Reference::setEntry(stepBefore, s, ek, v))
                    fail("setEntry disagrees with a plain line-by-line reading", stepBefore, after);
                checkOneLineChanged(stepBefore, after);
                if (plainSection(s) && plainKey(ek) && find(after, s, ek) != valueReadBack(v))
                    fail("a written value does not read back", stepBefore, after);
                const QByteArray s2 = name(in, text);
                const QByteArray k2 = name(in, text);
                if (plainSection(s) && plainKey(ek) && isAscii(s + ek + s2 + k2) &&
                    !(blanksTrimmed(firstLine(s2)).toLower() ==
                          blanksTrimmed(firstLine(s)).toLower() &&
                      blanksTrimmed(firstLine(k2)).toLower() ==
                          blanksTrimmed(firstLine(ek)).toLower()) &&
                    find(stepBefore, s2, k2) != find(after, s2, k2))
                    fail("a write changed another entry", stepBefore, after);
            }
            if (!settings.write(section, entries) || !settings.errorString().isEmpty())
                fail("a write failed", before, settings.errorString().toUtf8());
            exists = exists || after != before;
            if (QFileInfo::exists(path) != exists || fileText(path) != after)
                fail("a write disagrees with setEntry entry by entry", before, fileText(path));
            text = after;
            break;
        }
        case 2: { // remove a section
            const QByteArray after = ProfileText::removeSection(before, s);
            if (after != Reference::removeSection(before, s))
                fail("removeSection disagrees with a plain line-by-line reading", before, after);
            if (!settings.removeSection(section) || !settings.errorString().isEmpty())
                fail("a removal failed", before, settings.errorString().toUtf8());
            if (QFileInfo::exists(path) != exists || fileText(path) != after)
                fail("a removal disagrees with removeSection", before, fileText(path));
            checkWholeLinesRemoved(before, after);
            if (find(after, s, k))
                fail("a removed section still has entries", before, after);
            const QByteArray s2 = name(in, text);
            if (isAscii(s + s2 + k) &&
                blanksTrimmed(firstLine(s2)).toLower() != blanksTrimmed(firstLine(s)).toLower() &&
                find(before, s2, k) != find(after, s2, k))
                fail("a removal changed another section", before, after);
            text = after;
            break;
        }
        }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileText.h"

#include <QAnyStringView>
#include <QUtf8StringView>

// The text is scanned in place, line by line, with views into its bytes: a read of the file
// on every clock tick allocates nothing per line.

namespace ProfileText {
namespace {

constexpr QByteArrayView Bom("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// Text up to its first line break, so that no argument can add a line to the file.
QByteArrayView firstLine(QByteArrayView s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' || s[i] == '\r')
            return s.first(i);
    }
    return s;
}

QByteArrayView nameOf(QByteArrayView name)
{
    return trimmed(firstLine(name));
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Case-insensitive equality of two UTF-8 names: byte by byte while both are ASCII, Unicode
// case folding from the first other byte on.
bool sameName(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if ((a[i] | b[i]) & 0x80) {
            return QAnyStringView::compare(QUtf8StringView(a.sliced(i)),
                                           QUtf8StringView(b.sliced(i)), Qt::CaseInsensitive) == 0;
        }
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return a.size() == b.size();
}

// One line: [begin, end) is its text without the line break; the next line starts at next.
struct Line
{
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

class Lines
{
public:
    explicit Lines(QByteArrayView text) : text_(text), pos_(text.startsWith(Bom) ? Bom.size() : 0)
    {}

    bool next(Line &line)
    {
        if (pos_ >= text_.size())
            return false;
        const qsizetype lf = text_.indexOf('\n', pos_);
        line.begin = pos_;
        line.end = lf < 0 ? text_.size() : lf;
        line.next = lf < 0 ? text_.size() : lf + 1;
        if (line.end > line.begin && text_[line.end - 1] == '\r')
            --line.end;
        pos_ = line.next;
        return true;
    }

    // Moves to the next line whose first byte other than blanks is "[": only such a line can
    // be a header. One search passes any number of other lines, so blank lines, comments
    // and other sections' entries cost next to nothing however many a file holds.
    void skipToHeader()
    {
        qsizetype from = pos_;
        while (from < text_.size()) {
            const qsizetype bracket = text_.indexOf('[', from);
            if (bracket < 0)
                break;
            qsizetype start = bracket;
            while (start > from && isBlank(text_[start - 1]))
                --start;
            if (start == pos_ || text_[start - 1] == '\n') {
                pos_ = start;
                return;
            }
            // Not at the start of its line; the next header is on a later line.
            const qsizetype lf = text_.indexOf('\n', bracket);
            if (lf < 0)
                break;
            from = lf + 1;
        }
        pos_ = text_.size();
    }

private:
    QByteArrayView text_;
    qsizetype pos_;
};

enum class Kind
{
    Other,
    Header,
    Entry
};

struct LineInfo
{
    Kind kind = Kind::Other;
    QByteArrayView name;  // section name or key, without blanks around it
    QByteArrayView value; // an entry's text after "=" and the blanks that follow it
};

LineInfo classify(QByteArrayView line)
{
    const QByteArrayView body = trimmed(line);
    if (body.isEmpty() || body.front() == ';' || body.front() == '#')
        return {};
    if (body.front() == '[') {
        QByteArrayView name = body.sliced(1);
        if (const qsizetype close = name.indexOf(']'); close >= 0)
            name.truncate(close);
        return {Kind::Header, trimmed(name), {}};
    }
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return {};
    QByteArrayView value = line.sliced(equals + 1);
    while (!value.isEmpty() && isBlank(value.front()))
        value = value.sliced(1);
    return {Kind::Entry, trimmed(line.first(equals)), value};
}

struct Location
{
    // The first entry of the key in a section of that name: its value up to the line end.
    bool found = false;
    qsizetype valueBegin = 0;
    qsizetype valueEnd = 0;
    // Where a new key goes: after the last entry, or the header, of the first such
    // section; -1 when there is no such section.
    qsizetype insertAt = -1;
};

Location locate(QByteArrayView text, QByteArrayView section, QByteArrayView key)
{
    Location at;
    bool inSection = false;
    bool inFirstSection = false;
    Lines lines(text);
    Line line;
    while (lines.next(line)) {
        const LineInfo info = classify(text.sliced(line.begin, line.end - line.begin));
        if (info.kind == Kind::Header) {
            inSection = sameName(info.name, section);
            inFirstSection = inSection && at.insertAt < 0;
            if (inFirstSection)
                at.insertAt = line.next;
        } else if (info.kind == Kind::Entry && inSection) {
            if (sameName(info.name, key)) {
                at.found = true;
                at.valueBegin = info.value.data() - text.data();
                at.valueEnd = line.end;
                return at;
            }
            if (inFirstSection)
                at.insertAt = line.next;
        }
        if (!inSection)
            lines.skipToHeader();
    }
    return at;
}

// The line break that the text already uses; LF for a text that has none.
QByteArrayView lineBreakOf(QByteArrayView text)
{
    const qsizetype lf = text.indexOf('\n');
    return (lf > 0 && text[lf - 1] == '\r') ? QByteArrayView("\r\n") : QByteArrayView("\n");
}

} // namespace

std::optional<QByteArrayView> findValue(QByteArrayView text, QByteArrayView section,
                                        QByteArrayView key)
{
    const Location at = locate(text, nameOf(section), nameOf(key));
    if (!at.found)
        return std::nullopt;
    QByteArrayView value = trimmed(text.sliced(at.valueBegin, at.valueEnd - at.valueBegin));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value;
}

QByteArray setEntry(const QByteArray &text, QByteArrayView section, QByteArrayView key,
                    QByteArrayView value)
{
    section = nameOf(section);
    key = nameOf(key);
    value = firstLine(value);
    const Location at = locate(text, section, key);
    QByteArray result = text;

    if (at.found) {
        result.replace(at.valueBegin, at.valueEnd - at.valueBegin, value);
        return result;
    }

    const QByteArrayView lineBreak = lineBreakOf(text);
    QByteArray lines;
    if (at.insertAt < 0) {
        // A new section at the end, after a line break that ends the last line.
        const qsizetype bodyStart = text.startsWith(Bom) ? Bom.size() : 0;
        if (text.size() > bodyStart && !text.endsWith('\n'))
            lines += lineBreak;
        lines += '[';
        lines += section;
        lines += ']';
        lines += lineBreak;
        lines += key;
        lines += '=';
        lines += value;
        lines += lineBreak;
        return result + lines;
    }

    if (at.insertAt == text.size() && !text.endsWith('\n'))
        lines += lineBreak;
    lines += key;
    lines += '=';
    lines += value;
    lines += lineBreak;
    result.insert(at.insertAt, lines);
    return result;
}

QByteArray removeSection(const QByteArray &text, QByteArrayView section)
{
    section = nameOf(section);
    QByteArray result;
    bool removed = false;
    bool removing = false;
    qsizetype keptFrom = 0;
    Lines lines(text);
    Line line;
    for (lines.skipToHeader(); lines.next(line); lines.skipToHeader()) {
        const LineInfo info =
            classify(QByteArrayView(text).sliced(line.begin, line.end - line.begin));
        if (info.kind != Kind::Header)
            continue;
        const bool match = sameName(info.name, section);
        if (match && !removing) {
            result += QByteArrayView(text).sliced(keptFrom, line.begin - keptFrom);
            removing = removed = true;
        } else if (!match && removing) {
            keptFrom = line.begin;
            removing = false;
        }
    }
    if (!removed)
        return text;
    if (!removing)
        result += QByteArrayView(text).sliced(keptFrom);
    return result;
}

QByteArrayView utf8Prefix(QByteArrayView utf8, qsizetype maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8;
    // Step back over continuation bytes (10xxxxxx) to the first byte of the character that
    // the cut would split; a UTF-8 character has at most four bytes.
    qsizetype cut = maxBytes;
    while (cut > 0 && cut > maxBytes - 3 && (uchar(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return utf8.first(cut);
}

} // namespace ProfileText

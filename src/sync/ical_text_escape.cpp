#include "ical_text_escape.h"

namespace ical_text_escape {

namespace {

constexpr QByteArrayView kLineEnd = "\r\n";
// RFC 5545 3.1: a line holds at most 75 octets, and a folded line starts with one space.
constexpr qsizetype kLineOctets = 75;

bool isFoldSpace(char c)
{
    return c == ' ' || c == '\t';
}

bool isUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The end of the content line starting at `from`: its last line end not followed by a fold.
qsizetype contentLineEnd(const QByteArray &text, qsizetype from)
{
    qsizetype at = from;
    while (true) {
        at = text.indexOf(kLineEnd, at);
        if (at < 0)
            return text.size();
        if (at + kLineEnd.size() >= text.size() || !isFoldSpace(text.at(at + kLineEnd.size())))
            return at;
        at += kLineEnd.size();
    }
}

QByteArray unfolded(QByteArrayView line)
{
    QByteArray out;
    out.reserve(line.size());
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line.sliced(at).startsWith(kLineEnd) && at + kLineEnd.size() < line.size()
            && isFoldSpace(line.at(at + kLineEnd.size()))) {
            at += kLineEnd.size();
            continue;
        }
        out.append(line.at(at));
    }
    return out;
}

// Where the value starts: after the colon that ends the name and the parameters, whose quoted
// values may hold colons.
qsizetype valueStart(const QByteArray &line)
{
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const char c = line.at(at);
        if (c == '"')
            quoted = !quoted;
        else if (c == ':' && !quoted)
            return at + 1;
    }
    return line.size();
}

QByteArray withEscapedSeparators(const QByteArray &line)
{
    const qsizetype start = valueStart(line);
    QByteArray out = line.first(start);
    out.reserve(line.size() + 16);
    for (qsizetype at = start; at < line.size(); ++at) {
        const char c = line.at(at);
        if (c == '\\' && at + 1 < line.size()) {
            // An escape libical wrote already: kept as a pair.
            out.append(c).append(line.at(++at));
            continue;
        }
        if (c == ',' || c == ';')
            out.append('\\');
        out.append(c);
    }
    return out;
}

void appendFolded(QByteArray &out, const QByteArray &line)
{
    qsizetype at = 0;
    qsizetype room = kLineOctets;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        // A character is never cut in two.
        while (cut > at && isUtf8Continuation(line.at(cut)))
            --cut;
        out.append(line.sliced(at, cut - at)).append(kLineEnd).append(' ');
        at = cut;
        room = kLineOctets - 1;
    }
    out.append(line.sliced(at));
}

bool hasSeparator(QByteArrayView line)
{
    return line.contains(',') || line.contains(';');
}

// Whether the value of an unfolded line is TEXT: it is unless a VALUE parameter names another
// type, whose commas (in a URI, say) are its own and must stay bare.
bool holdsText(const QByteArray &line)
{
    const QByteArray head = line.first(valueStart(line)).toUpper();
    const qsizetype at = head.indexOf(";VALUE=");
    return at < 0 || head.sliced(at + 7).startsWith("TEXT");
}

} // namespace

QByteArray escapeSeparators(QByteArray text, QByteArrayView prefix)
{
    QByteArray out;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype end = contentLineEnd(text, from);
        const QByteArrayView line = QByteArrayView(text).sliced(from, end - from);
        const bool ours = line.size() >= prefix.size()
            && line.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
        QByteArray whole;
        if (ours && hasSeparator(line))
            whole = unfolded(line);
        if (!whole.isNull() && holdsText(whole)) {
            // Most text holds no such line and is handed back as it came, without a copy.
            if (out.isNull())
                out = text.first(from);
            appendFolded(out, withEscapedSeparators(whole));
        } else if (!out.isNull()) {
            out.append(line);
        }
        from = end;
        if (from < text.size()) {
            if (!out.isNull())
                out.append(kLineEnd);
            from += kLineEnd.size();
        }
    }
    return out.isNull() ? text : out;
}

} // namespace ical_text_escape

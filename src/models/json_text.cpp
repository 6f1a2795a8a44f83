#include "json_text.h"

#include "format_error.h"

#include <QIODevice>

#include <stdexcept>
#include <utility>

namespace json_text {

namespace {

// Editors on Windows start UTF-8 text with a byte-order mark, which JSON does not allow.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view text)
{
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

} // namespace

boost::json::value parse(const QByteArray &bytes, boost::json::storage_ptr storage)
{
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(
        withoutByteOrderMark(std::string_view(bytes.constData(), size_t(bytes.size()))), error,
        std::move(storage));
    if (error)
        throw FormatError("invalid JSON: " + error.message());
    return value;
}

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

[[noreturn]] void failJson(const boost::system::error_code &error)
{
    throw FormatError("invalid JSON: " + error.message());
}

[[noreturn]] void failJson(boost::json::error error)
{
    failJson(boost::json::make_error_code(error));
}

// The text of TextPieces, read a character or a value at a time.
class PieceReader
{
public:
    explicit PieceReader(const TextPieces &pieces)
        : m_pieces(pieces)
    {
    }

    // The next character that is not white space, left unread; -1 at the end of the text.
    int peekPastSpace()
    {
        for (;;) {
            while (m_at != m_end && isJsonSpace(*m_at))
                ++m_at;
            if (m_at != m_end)
                return static_cast<unsigned char>(*m_at);
            if (!nextPiece())
                return -1;
        }
    }
    void skip() { ++m_at; }

    // Feeds `parser` until it holds one whole value, which ends the text or is followed by
    // text that is not part of it.
    void readValue(boost::json::stream_parser &parser)
    {
        boost::system::error_code error;
        while (!parser.done() && !error) {
            if (m_at == m_end && !nextPiece())
                parser.finish(error);
            else
                m_at += parser.write_some(m_at, size_t(m_end - m_at), error);
        }
        if (error)
            failJson(error);
    }

private:
    bool nextPiece()
    {
        for (;;) {
            const std::string_view piece = m_pieces();
            if (piece.empty())
                return false;
            const std::string_view text = pastByteOrderMark(piece);
            // A piece may hold the mark, or a part of it, and nothing after it.
            if (text.empty())
                continue;
            m_at = text.data();
            m_end = m_at + text.size();
            return true;
        }
    }

    // The mark may come split over pieces. Part of one and then anything else is no JSON:
    // its first byte can begin no JSON text.
    std::string_view pastByteOrderMark(std::string_view piece)
    {
        while (m_markRead < kByteOrderMark.size() && !piece.empty()) {
            if (piece.front() != kByteOrderMark[m_markRead]) {
                if (m_markRead > 0)
                    failJson(boost::json::error::syntax);
                m_markRead = kByteOrderMark.size();
                break;
            }
            piece.remove_prefix(1);
            ++m_markRead;
        }
        return piece;
    }

    const TextPieces &m_pieces;
    size_t m_markRead = 0;
    const char *m_at = nullptr;
    const char *m_end = nullptr;
};

} // namespace

void forEachArrayElement(
    const TextPieces &pieces, const char *notArray, const ElementVisitor &visit)
{
    PieceReader in(pieces);
    if (in.peekPastSpace() != '[') {
        // Whatever it is, the parser names the fault; a value that is whole is no array.
        boost::json::stream_parser parser;
        in.readValue(parser);
        if (in.peekPastSpace() != -1)
            failJson(boost::json::error::extra_data);
        throw FormatError(notArray);
    }
    in.skip();
    if (in.peekPastSpace() == ']') {
        in.skip();
    } else {
        // Each element is parsed into buffers on the stack that are dropped before the next
        // element, so the memory in use stays the size of the largest element.
        for (;;) {
            unsigned char valueBuffer[16 * 1024];
            boost::json::monotonic_resource arena(valueBuffer, sizeof valueBuffer);
            unsigned char parserBuffer[4 * 1024];
            boost::json::stream_parser parser({}, {}, parserBuffer, sizeof parserBuffer);
            parser.reset(&arena);
            in.readValue(parser);
            visit(parser.release());
            const int next = in.peekPastSpace();
            if (next != ',' && next != ']')
                failJson(next == -1 ? boost::json::error::incomplete : boost::json::error::syntax);
            in.skip();
            if (next == ']')
                break;
        }
    }
    if (in.peekPastSpace() != -1)
        failJson(boost::json::error::extra_data);
}

void forEachArrayElement(const QByteArray &bytes, const char *notArray, const ElementVisitor &visit)
{
    bool given = false;
    forEachArrayElement(
        [&] {
            if (std::exchange(given, true))
                return std::string_view();
            return std::string_view(bytes.constData(), size_t(bytes.size()));
        },
        notArray, visit);
}

void forEachArrayElement(QIODevice &device, const char *notArray, const ElementVisitor &visit)
{
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    forEachArrayElement(
        [&] {
            const qint64 read = device.read(buffer.data(), buffer.size());
            if (read < 0)
                throw std::runtime_error(device.errorString().toStdString());
            return std::string_view(buffer.constData(), size_t(read));
        },
        notArray, visit);
}

QByteArray serialize(const boost::json::value &value)
{
    QByteArray out;
    appendSerialized(out, value);
    return out;
}

void appendSerialized(QByteArray &out, const boost::json::value &value)
{
    boost::json::serializer serializer;
    serializer.reset(&value);
    char buffer[16 * 1024];
    while (!serializer.done()) {
        const boost::json::string_view chunk = serializer.read(buffer, sizeof buffer);
        out.append(chunk.data(), qsizetype(chunk.size()));
    }
}

} // namespace json_text

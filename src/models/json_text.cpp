#include "json_text.h"

#include "format_error.h"

namespace json_text {

boost::json::value parse(const QByteArray &bytes, boost::json::storage_ptr storage)
{
    boost::system::error_code error;
    boost::json::value value
        = boost::json::parse(boost::json::string_view(bytes.constData(), size_t(bytes.size())),
            error, std::move(storage));
    if (error)
        throw FormatError("invalid JSON: " + error.message());
    return value;
}

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

void forEachArrayElement(const QByteArray &bytes, const char *notArray,
    const std::function<void(const boost::json::value &)> &visit)
{
    const char *at = bytes.constData();
    const char *const end = at + bytes.size();
    const auto skipSpace = [&] {
        while (at != end && isJsonSpace(*at))
            ++at;
    };
    skipSpace();
    if (at == end || *at != '[') {
        // Whatever it is, the whole-text parser names the fault.
        parse(bytes);
        throw FormatError(notArray);
    }
    ++at;
    skipSpace();
    if (at == end || *at != ']') {
        // Each element is parsed into buffers on the stack that are dropped before the next
        // element, so the memory in use stays the size of the largest element.
        for (;;) {
            unsigned char valueBuffer[16 * 1024];
            boost::json::monotonic_resource arena(valueBuffer, sizeof valueBuffer);
            unsigned char parserBuffer[4 * 1024];
            boost::json::parser parser({}, {}, parserBuffer, sizeof parserBuffer);
            parser.reset(&arena);
            boost::system::error_code error;
            at += parser.write_some(at, size_t(end - at), error);
            if (error)
                throw FormatError("invalid JSON: " + error.message());
            visit(parser.release());
            skipSpace();
            if (at == end || *at != ',')
                break;
            ++at;
        }
    }
    if (at != end && *at == ']') {
        ++at;
        skipSpace();
        if (at == end)
            return;
    }
    // A missing separator or text after the array: the whole-text parser names it.
    parse(bytes);
    throw FormatError("invalid JSON: unexpected text after a value");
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

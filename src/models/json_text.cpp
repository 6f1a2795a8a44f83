#include "json_text.h"

#include "format_error.h"

namespace json_text {

boost::json::value parse(const QByteArray &bytes, boost::json::storage_ptr storage)
{
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(
        boost::json::string_view(bytes.constData(), size_t(bytes.size())), error,
        std::move(storage));
    if (error)
        throw FormatError("invalid JSON: " + error.message());
    return value;
}

QByteArray serialize(const boost::json::value &value)
{
    boost::json::serializer serializer;
    serializer.reset(&value);
    QByteArray out;
    char buffer[64 * 1024];
    while (!serializer.done()) {
        const boost::json::string_view chunk = serializer.read(buffer, sizeof buffer);
        out.append(chunk.data(), qsizetype(chunk.size()));
    }
    return out;
}

} // namespace json_text

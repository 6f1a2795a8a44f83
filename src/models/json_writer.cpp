#include "json_writer.h"

#include <charconv>
#include <limits>

void JsonWriter::key(std::string_view name)
{
    separate();
    m_out.append('"');
    m_out.append(name.data(), qsizetype(name.size()));
    m_out.append("\":", 2);
    m_afterValue = false;
}

void JsonWriter::string(std::string_view utf8)
{
    separate();
    m_serializer.reset(boost::json::string_view(utf8.data(), utf8.size()));
    char buffer[4 * 1024];
    while (!m_serializer.done()) {
        const boost::json::string_view chunk = m_serializer.read(buffer, sizeof buffer);
        m_out.append(chunk.data(), qsizetype(chunk.size()));
    }
    m_afterValue = true;
}

void JsonWriter::string(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    string(std::string_view(utf8.constData(), size_t(utf8.size())));
}

void JsonWriter::number(std::int64_t value)
{
    char digits[std::numeric_limits<std::int64_t>::digits10 + 3];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    literal(std::string_view(digits, size_t(written.ptr - digits)));
}

void JsonWriter::open(char bracket)
{
    separate();
    m_out.append(bracket);
    m_afterValue = false;
}

void JsonWriter::close(char bracket)
{
    m_out.append(bracket);
    m_afterValue = true;
}

void JsonWriter::literal(std::string_view text)
{
    separate();
    m_out.append(text.data(), qsizetype(text.size()));
    m_afterValue = true;
}

void JsonWriter::separate()
{
    if (m_afterValue)
        m_out.append(',');
}

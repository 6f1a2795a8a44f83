#include "json_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

JsonWriter::JsonWriter(qsizetype sizeHint)
{
    reserve(sizeHint);
}

void JsonWriter::key(std::string_view name)
{
    separate();
    reserve(qsizetype(name.size()) + 3);
    m_buffer[m_used++] = '"';
    std::memcpy(m_buffer + m_used, name.data(), name.size());
    m_used += qsizetype(name.size());
    m_buffer[m_used++] = '"';
    m_buffer[m_used++] = ':';
    m_afterValue = false;
}

void JsonWriter::textKey(std::string_view utf8)
{
    string(utf8);
    append(":");
    m_afterValue = false;
}

void JsonWriter::string(std::string_view utf8)
{
    separate();
    m_serializer.reset(boost::json::string_view(utf8.data(), utf8.size()));
    // Quotes and escapes make the text longer than the string; it is read out in as many
    // pieces as the room left takes.
    reserve(qsizetype(utf8.size()) + 2);
    while (!m_serializer.done()) {
        if (m_used == m_text.size())
            reserve(qsizetype(utf8.size()) + 2);
        m_used += qsizetype(
            m_serializer.read(m_buffer + m_used, size_t(m_text.size() - m_used)).size());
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

QByteArray JsonWriter::take()
{
    m_text.resize(m_used);
    m_buffer = nullptr;
    m_used = 0;
    m_afterValue = false;
    return std::move(m_text);
}

void JsonWriter::open(char bracket)
{
    separate();
    append(std::string_view(&bracket, 1));
    m_afterValue = false;
}

void JsonWriter::close(char bracket)
{
    append(std::string_view(&bracket, 1));
    m_afterValue = true;
}

void JsonWriter::literal(std::string_view text)
{
    separate();
    append(text);
    m_afterValue = true;
}

void JsonWriter::separate()
{
    if (m_afterValue)
        append(",");
}

void JsonWriter::append(std::string_view text)
{
    reserve(qsizetype(text.size()));
    std::memcpy(m_buffer + m_used, text.data(), text.size());
    m_used += qsizetype(text.size());
}

void JsonWriter::reserve(qsizetype size)
{
    if (m_text.size() - m_used >= size)
        return;
    m_text.resize(std::max({ m_used + size, m_text.size() * 2, qsizetype(4096) }));
    m_buffer = m_text.data();
}

#pragma once

#include <boost/json.hpp>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

// Writes compact JSON text straight onto the end of a QByteArray, for a file of thousands of
// records that building each record as a boost::json value first made several times slower
// to write. The text is the one boost::json::serialize gives for the same value: strings go
// through its serializer, integers are written in the same plain decimal form, and objects
// and arrays get the same bare brackets, colons and commas. Keys are written as they are
// given, so they must be names that need no escaping.
class JsonWriter
{
public:
    explicit JsonWriter(QByteArray &out)
        : m_out(out)
    {
    }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The next member's name; its value follows.
    void key(std::string_view name);

    void string(std::string_view utf8);
    void string(const QString &text);
    void number(std::int64_t value);
    void boolean(bool value) { literal(value ? "true" : "false"); }
    void null() { literal("null"); }

private:
    void open(char bracket);
    void close(char bracket);
    void literal(std::string_view text);
    // A comma when a value already stands before this one in its array or object.
    void separate();

    QByteArray &m_out;
    boost::json::serializer m_serializer;
    bool m_afterValue = false;
};

#pragma once

#include <boost/json.hpp>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

// Writes compact JSON text straight into one buffer, for a file of thousands of records that
// building each record as a boost::json value first made several times slower to write. The
// text is the one boost::json::serialize gives for the same value: strings go through its
// serializer, integers are written in the same plain decimal form, and objects and arrays get
// the same bare brackets, colons and commas.
class JsonWriter
{
public:
    // `sizeHint`, the length the text is expected to have, lets it be made in one piece:
    // grown as it is written, a large file's text passes through copies of up to twice its
    // size.
    explicit JsonWriter(qsizetype sizeHint = 0);

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The next member's name, one that needs no escaping; its value follows.
    void key(std::string_view name);
    // The next member's name, any text; its value follows.
    void textKey(std::string_view utf8);

    void string(std::string_view utf8);
    void string(const QString &text);
    void number(std::int64_t value);
    void boolean(bool value) { literal(value ? "true" : "false"); }
    void null() { literal("null"); }

    // The text written; the writer is empty afterwards.
    QByteArray take();

private:
    void open(char bracket);
    void close(char bracket);
    void literal(std::string_view text);
    // A comma when a value already stands before this one in its array or object.
    void separate();
    void append(std::string_view text);
    // Room for at least `size` more bytes.
    void reserve(qsizetype size);

    // Sized ahead of the text; its first m_used bytes are written.
    QByteArray m_text;
    char *m_buffer = nullptr;
    qsizetype m_used = 0;
    boost::json::serializer m_serializer;
    bool m_afterValue = false;
};

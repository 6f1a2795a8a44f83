#pragma once

#include <boost/json.hpp>

#include <QByteArray>

#include <functional>
#include <string_view>

class QIODevice;

// JSON text in and out: compact, UTF-8 as it is. Parse errors throw FormatError. A UTF-8
// byte-order mark before the text is read past.
namespace json_text {

boost::json::value parse(const QByteArray &bytes, boost::json::storage_ptr storage = {});
QByteArray serialize(const boost::json::value &value);
// Appends the compact text of `value` to `out`.
void appendSerialized(QByteArray &out, const boost::json::value &value);

using ElementVisitor = std::function<void(const boost::json::value &)>;
// Hands out a text piece after piece; an empty piece ends it.
using TextPieces = std::function<std::string_view()>;

// Calls `visit` with each element of a top-level array in turn. Only one element is held in
// memory at a time, so reading a large file builds no document of its own size. Throws
// FormatError for text that is not JSON and for JSON that is not an array; `notArray` is
// that error's message.
void forEachArrayElement(
    const TextPieces &pieces, const char *notArray, const ElementVisitor &visit);
void forEachArrayElement(
    const QByteArray &bytes, const char *notArray, const ElementVisitor &visit);
// Reads the text from `device` a piece at a time, so that a large file is never held whole.
// A read error throws std::runtime_error with the device's error text.
void forEachArrayElement(QIODevice &device, const char *notArray, const ElementVisitor &visit);

} // namespace json_text

#pragma once

#include <boost/json.hpp>

#include <QByteArray>

#include <functional>

// JSON text in and out: compact, UTF-8 as it is. Parse errors throw FormatError.
namespace json_text {

boost::json::value parse(const QByteArray &bytes, boost::json::storage_ptr storage = {});
QByteArray serialize(const boost::json::value &value);
// Appends the compact text of `value` to `out`.
void appendSerialized(QByteArray &out, const boost::json::value &value);

// Calls `visit` with each element of a top-level array in turn. Only one element is held in
// memory at a time, so reading a large file builds no document of its own size. Throws
// FormatError for text that is not JSON and for JSON that is not an array; `notArray` is
// that error's message.
void forEachArrayElement(const QByteArray &bytes, const char *notArray,
    const std::function<void(const boost::json::value &)> &visit);

} // namespace json_text

#pragma once

#include <boost/json.hpp>

#include <QByteArray>

// JSON text in and out: compact, UTF-8 as it is. Parse errors throw FormatError.
namespace json_text {

boost::json::value parse(const QByteArray &bytes, boost::json::storage_ptr storage = {});
QByteArray serialize(const boost::json::value &value);

} // namespace json_text

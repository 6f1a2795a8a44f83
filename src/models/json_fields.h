#pragma once

#include "local_date_time.h"

#include <boost/json.hpp>

#include <QString>
#include <QStringList>

#include <optional>

class TextPool;

// Typed access to the members of a stored JSON object. Every reader throws FormatError
// naming the key when the value is missing where required or of the wrong JSON type;
// "missing" and null are the same.
namespace json_fields {

QString toQString(const boost::json::string &text);
boost::json::string toJson(const QString &text);

const boost::json::value *find(const boost::json::object &object, std::string_view key);

QString requireString(const boost::json::object &object, std::string_view key);
std::optional<QString> optionalString(const boost::json::object &object, std::string_view key);

qint64 requireInt64(const boost::json::object &object, std::string_view key);
std::optional<qint64> optionalInt64(const boost::json::object &object, std::string_view key);
int requireInt(const boost::json::object &object, std::string_view key);
std::optional<int> optionalInt(const boost::json::object &object, std::string_view key);

std::optional<bool> optionalBool(const boost::json::object &object, std::string_view key);

// An ISO-8601 string parsed as a local moment.
LocalDateTime requireDateTime(const boost::json::object &object, std::string_view key);
std::optional<LocalDateTime> optionalDateTime(const boost::json::object &object,
                                              std::string_view key);
LocalDateTime parseDateTime(const boost::json::value &value, std::string_view key);

// An array whose elements must all be strings; missing gives an empty list.
QStringList stringList(const boost::json::object &object, std::string_view key,
                       TextPool *pool = nullptr);
boost::json::array toJson(const QStringList &list);

int toInt(const boost::json::value &value, std::string_view key);

[[noreturn]] void fail(std::string_view key, std::string_view problem);

} // namespace json_fields

#pragma once

#include "local_date_time.h"

#include <boost/json.hpp>

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TextPool;

// Typed access to the members of a stored JSON object. Every reader throws FormatError
// naming the key when the value is missing where required or of the wrong JSON type;
// "missing" and null are the same.
namespace json_fields {

// The members of one JSON object, as the readers below look them up. Given the key order a
// writer uses, one pass over the object finds every member, instead of a lookup per key:
// reading a large file asks for twenty-odd keys of every record.
class Fields
{
public:
    Fields(const boost::json::object &object)
        : m_object(object)
    {
    } // NOLINT: implicit on purpose
    template <size_t N>
    Fields(const boost::json::object &object, const std::array<std::string_view, N> &keys)
        : m_object(object)
        , m_keys(keys.data())
        , m_keyCount(N)
        , m_lastAsked(N - 1)
    {
        index();
    }

    // The member, or nullptr when it is missing.
    const boost::json::value *member(std::string_view key) const;

private:
    static constexpr size_t kMaxIndexed = 32;
    void index();

    const boost::json::object &m_object;
    const std::string_view *m_keys = nullptr;
    size_t m_keyCount = 0;
    std::array<const boost::json::value *, kMaxIndexed> m_members {};
    mutable size_t m_lastAsked = 0;
};

QString toQString(const boost::json::string &text);
boost::json::string toJson(const QString &text);

const boost::json::value *find(const Fields &object, std::string_view key);

QString requireString(const Fields &object, std::string_view key);
std::optional<QString> optionalString(const Fields &object, std::string_view key);

qint64 requireInt64(const Fields &object, std::string_view key);
std::optional<qint64> optionalInt64(const Fields &object, std::string_view key);
int requireInt(const Fields &object, std::string_view key);
std::optional<int> optionalInt(const Fields &object, std::string_view key);

std::optional<bool> optionalBool(const Fields &object, std::string_view key);

// An ISO-8601 string parsed as a local moment.
LocalDateTime requireDateTime(const Fields &object, std::string_view key);
std::optional<LocalDateTime> optionalDateTime(const Fields &object, std::string_view key);
LocalDateTime parseDateTime(const boost::json::value &value, std::string_view key);

// An array whose elements must all be strings; missing gives an empty list.
QStringList stringList(const Fields &object, std::string_view key, TextPool *pool = nullptr);
boost::json::array toJson(const QStringList &list);

int toInt(const boost::json::value &value, std::string_view key);

[[noreturn]] void fail(std::string_view key, std::string_view problem);

} // namespace json_fields

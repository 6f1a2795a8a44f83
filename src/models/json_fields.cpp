#include "json_fields.h"

#include "format_error.h"
#include "text_pool.h"

#include <limits>

namespace json_fields {

void fail(std::string_view key, std::string_view problem)
{
    throw FormatError(std::string(key) + ": " + std::string(problem));
}

QString toQString(const boost::json::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

boost::json::string toJson(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), size_t(utf8.size())));
}

void Fields::index()
{
    Q_ASSERT(m_keyCount <= kMaxIndexed);
    size_t expected = 0;
    for (const boost::json::key_value_pair &entry : m_object) {
        const std::string_view key = entry.key();
        size_t position = expected < m_keyCount && key == m_keys[expected] ? expected : m_keyCount;
        for (size_t i = 0; position == m_keyCount && i < m_keyCount; ++i) {
            if (key == m_keys[i])
                position = i;
        }
        if (position < m_keyCount) {
            m_members[position] = &entry.value();
            expected = position + 1;
        }
    }
}

const boost::json::value *Fields::member(std::string_view key) const
{
    // Readers ask for the keys mostly in the writer's order, so the search starts after the
    // key asked for last.
    for (size_t step = 0; step < m_keyCount; ++step) {
        const size_t i = (m_lastAsked + 1 + step) % m_keyCount;
        if (m_keys[i] == key) {
            m_lastAsked = i;
            return m_members[i];
        }
    }
    return m_object.if_contains(key);
}

const boost::json::value *find(const Fields &object, std::string_view key)
{
    const boost::json::value *value = object.member(key);
    return value && !value->is_null() ? value : nullptr;
}

namespace {

const boost::json::value &require(const Fields &object, std::string_view key)
{
    const boost::json::value *value = find(object, key);
    if (!value)
        fail(key, "required value is missing");
    return *value;
}

QString stringOf(const boost::json::value &value, std::string_view key)
{
    if (!value.is_string())
        fail(key, "expected a string");
    return toQString(value.get_string());
}

qint64 int64Of(const boost::json::value &value, std::string_view key)
{
    if (value.is_int64())
        return value.get_int64();
    if (value.is_uint64() && value.get_uint64() <= uint64_t(std::numeric_limits<qint64>::max()))
        return qint64(value.get_uint64());
    fail(key, "expected an integer");
}

} // namespace

int toInt(const boost::json::value &value, std::string_view key)
{
    const qint64 wide = int64Of(value, key);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        fail(key, "integer out of range");
    return int(wide);
}

QString requireString(const Fields &object, std::string_view key)
{
    return stringOf(require(object, key), key);
}

std::optional<QString> optionalString(const Fields &object, std::string_view key)
{
    if (const boost::json::value *value = find(object, key))
        return stringOf(*value, key);
    return std::nullopt;
}

qint64 requireInt64(const Fields &object, std::string_view key)
{
    return int64Of(require(object, key), key);
}

std::optional<qint64> optionalInt64(const Fields &object, std::string_view key)
{
    if (const boost::json::value *value = find(object, key))
        return int64Of(*value, key);
    return std::nullopt;
}

int requireInt(const Fields &object, std::string_view key)
{
    return toInt(require(object, key), key);
}

std::optional<int> optionalInt(const Fields &object, std::string_view key)
{
    if (const boost::json::value *value = find(object, key))
        return toInt(*value, key);
    return std::nullopt;
}

std::optional<bool> optionalBool(const Fields &object, std::string_view key)
{
    if (const boost::json::value *value = find(object, key)) {
        if (!value->is_bool())
            fail(key, "expected a boolean");
        return value->get_bool();
    }
    return std::nullopt;
}

LocalDateTime parseDateTime(const boost::json::value &value, std::string_view key)
{
    if (!value.is_string())
        fail(key, "expected a string");
    const boost::json::string &text = value.get_string();
    const std::optional<LocalDateTime> parsed = LocalDateTime::parseIso(std::string_view(text));
    if (!parsed)
        fail(key, "invalid date: " + std::string(text));
    return *parsed;
}

LocalDateTime requireDateTime(const Fields &object, std::string_view key)
{
    return parseDateTime(require(object, key), key);
}

std::optional<LocalDateTime> optionalDateTime(const Fields &object, std::string_view key)
{
    if (const boost::json::value *value = find(object, key))
        return parseDateTime(*value, key);
    return std::nullopt;
}

QStringList stringList(const Fields &object, std::string_view key, TextPool *pool)
{
    QStringList list;
    if (const boost::json::value *value = find(object, key)) {
        if (!value->is_array())
            fail(key, "expected an array");
        const boost::json::array &array = value->get_array();
        list.reserve(qsizetype(array.size()));
        for (const boost::json::value &element : array) {
            if (pool && element.is_string())
                list.append(pool->intern(element.get_string()));
            else
                list.append(stringOf(element, key));
        }
    }
    return list;
}

boost::json::array toJson(const QStringList &list)
{
    boost::json::array array;
    array.reserve(size_t(list.size()));
    for (const QString &text : list)
        array.emplace_back(toJson(text));
    return array;
}

} // namespace json_fields

/*
 * Keeps each key and moment pair in one Packed entry: a 32-bit packed date key and a 64-bit packed
 * moment. Either one can instead carry its flag bit and a position in the shared m_texts. Lookups
 * scan the entries linearly, comparing packed keys with packed keys and text keys with texts.
 * insert and remove go through indexOf, so a key stays unique there, while appendNewUtf8 skips
 * that check. Replaced or removed texts stay in m_texts with nothing pointing to them.
 */
#include "completion_timestamps.h"

CompletionTimestamps::Entry CompletionTimestamps::at(qsizetype index) const
{
    return { keyAt(index), momentAt(index) };
}

QString CompletionTimestamps::keyAt(qsizetype index) const
{
    const quint32 key = m_entries.at(index).key;
    if (key & kKeyText)
        return m_texts.at(key & ~kKeyText);
    return packed_date_text::dateKeyText(key);
}

QString CompletionTimestamps::momentAt(qsizetype index) const
{
    const quint64 moment = m_entries.at(index).moment;
    if (moment & kMomentText)
        return m_texts.at(qsizetype(moment & ~kMomentText));
    return packed_date_text::momentText(moment);
}

qsizetype CompletionTimestamps::indexOf(const QString &key) const
{
    // A text without a packed form never equals one with it.
    if (const std::optional<quint32> packed = packed_date_text::packDateKey(key)) {
        // Linear scan; the first entry with the same packed word wins.
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).key == *packed)
                return i;
        }
        return -1;
    }
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const quint32 entry = m_entries.at(i).key;
        if ((entry & kKeyText) && m_texts.at(entry & ~kKeyText) == key)
            return i;
    }
    return -1;
}

quint32 CompletionTimestamps::packKey(const QString &key)
{
    if (const std::optional<quint32> packed = packed_date_text::packDateKey(key))
        return *packed;
    m_texts.append(key);
    // The text has just been appended, so its position is the size minus one.
    return kKeyText | quint32(m_texts.size() - 1);
}

quint64 CompletionTimestamps::packMoment(const QString &moment)
{
    if (const std::optional<quint64> packed = packed_date_text::packMoment(moment))
        return *packed;
    m_texts.append(moment);
    return kMomentText | quint64(m_texts.size() - 1);
}

std::optional<QString> CompletionTimestamps::value(const QString &key) const
{
    const qsizetype index = indexOf(key);
    if (index < 0)
        return std::nullopt;
    return momentAt(index);
}

void CompletionTimestamps::insert(const QString &key, const QString &value)
{
    if (const qsizetype index = indexOf(key); index >= 0) {
        // The key keeps its place and only the moment word changes; an old moment text stays in
        // m_texts.
        const quint64 moment = packMoment(value);
        m_entries[index].moment = moment;
        return;
    }
    // Packing the key first puts a key text into m_texts ahead of its moment text.
    const quint32 packedKey = packKey(key);
    m_entries.append({ packMoment(value), packedKey });
}

void CompletionTimestamps::remove(const QString &key)
{
    // A text left behind in m_texts is no longer listed; it goes with the last copy.
    if (const qsizetype index = indexOf(key); index >= 0)
        m_entries.removeAt(index);
}

void CompletionTimestamps::appendNewUtf8(std::string_view key, std::string_view value)
{
    const std::optional<quint32> packedKey = packed_date_text::packDateKey(key);
    const std::optional<quint64> packedMoment = packed_date_text::packMoment(value);
    // When both pack, no QString is built at all.
    if (packedKey && packedMoment) {
        m_entries.append({ *packedMoment, *packedKey });
        return;
    }
    // A duplicate key is not detected here; indexOf would then find only the first entry.
    const quint32 keyEntry
        = packedKey ? *packedKey : packKey(QString::fromUtf8(key.data(), qsizetype(key.size())));
    const quint64 momentEntry = packedMoment
        ? *packedMoment
        : packMoment(QString::fromUtf8(value.data(), qsizetype(value.size())));
    m_entries.append({ momentEntry, keyEntry });
}

bool operator==(const CompletionTimestamps &a, const CompletionTimestamps &b)
{
    if (a.m_texts.isEmpty() && b.m_texts.isEmpty())
        return a.m_entries == b.m_entries;
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Entries are compared as text pairs, since the same text can sit at different m_texts
        // positions in the two maps.
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

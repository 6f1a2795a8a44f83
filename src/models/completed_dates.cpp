/*
 * Each key is one 32-bit word in m_entries: a packed date key that packed_date_text decodes, or,
 * with the kText bit set, the position of the raw text in m_texts. Appending and lookup try the
 * packed form first and fall back to the text, so reads return the text that was given. Removing a
 * key drops only its word, so m_texts can keep texts that nothing points to.
 */
#include "completed_dates.h"

#include "local_date_time.h"
#include "packed_date_text.h"

CompletedDates::CompletedDates(std::initializer_list<QString> keys)
{
    m_entries.reserve(qsizetype(keys.size()));
    // Keys keep their given order, and duplicates are kept.
    for (const QString &key : keys)
        append(key);
}

CompletedDates::CompletedDates(const QStringList &keys)
{
    m_entries.reserve(keys.size());
    for (const QString &key : keys)
        append(key);
}

QString CompletedDates::at(qsizetype index) const
{
    const quint32 entry = m_entries.at(index);
    if (entry & kText)
        return m_texts.at(entry & ~kText);
    return packed_date_text::dateKeyText(entry);
}

QStringList CompletedDates::toStringList() const
{
    QStringList keys;
    keys.reserve(size());
    for (const QString &key : *this)
        keys.append(key);
    return keys;
}

qsizetype CompletedDates::indexOf(const QString &key) const
{
    // A text without a packed form never equals one with it.
    if (const std::optional<quint32> packed = packed_date_text::packDateKey(key))
        return indexOfEntry(*packed);
    return indexOfText(key);
}

qsizetype CompletedDates::indexOf(QDate day) const
{
    if (const std::optional<quint32> packed = packed_date_text::packDay(day))
        return indexOfEntry(*packed);
    return indexOfText(dateKeyOf(day));
}

qsizetype CompletedDates::indexOfText(const QString &key) const
{
    // With no stored text no entry can match, so the scan is skipped.
    if (m_texts.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const quint32 entry = m_entries.at(i);
        if ((entry & kText) && m_texts.at(entry & ~kText) == key)
            return i;
    }
    return -1;
}

void CompletedDates::append(const QString &key)
{
    if (const std::optional<quint32> packed = packed_date_text::packDateKey(key)) {
        m_entries.append(*packed);
    } else {
        // The new text's position is the size of m_texts taken before it is appended.
        m_entries.append(kText | quint32(m_texts.size()));
        m_texts.append(key);
    }
}

void CompletedDates::append(QDate day)
{
    if (const std::optional<quint32> packed = packed_date_text::packDay(day))
        m_entries.append(*packed);
    else
        append(dateKeyOf(day));
}

void CompletedDates::appendUtf8(std::string_view key)
{
    // A key that packs goes straight from UTF-8 to its word without building a QString.
    if (const std::optional<quint32> packed = packed_date_text::packDateKey(key))
        m_entries.append(*packed);
    else
        append(QString::fromUtf8(key.data(), qsizetype(key.size())));
}

void CompletedDates::removeAt(qsizetype index)
{
    // A text left behind in m_texts is no longer listed; it goes with the last copy.
    m_entries.removeAt(index);
}

bool operator==(const CompletedDates &a, const CompletedDates &b)
{
    // With no texts on either side, equal words mean equal keys.
    if (a.m_texts.isEmpty() && b.m_texts.isEmpty())
        return a.m_entries == b.m_entries;
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const quint32 left = a.m_entries.at(i);
        const quint32 right = b.m_entries.at(i);
        // Texts are compared by content, because the same text can sit at different positions:
        // after removeAt, one list may point at m_texts[1] and another at m_texts[0], both holding
        // "x".
        if ((left & CompletedDates::kText) || (right & CompletedDates::kText)) {
            if (a.at(i) != b.at(i))
                return false;
        } else if (left != right) {
            return false;
        }
    }
    return true;
}

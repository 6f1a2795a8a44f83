#pragma once

#include "packed_date_text.h"
#include "position_iterator.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <string_view>

// The date keys of the days a repeating to-do was ticked off on, in the order of ticking. A
// key is a text, and reads back as the very text it was given; keys written as this program
// writes them are kept packed into four bytes each (packed_date_text), any other text as it is.
class CompletedDates
{
public:
    // Walks the keys as texts.
    using const_iterator = PositionIterator<CompletedDates>;

    CompletedDates() = default;
    CompletedDates(std::initializer_list<QString> keys);
    explicit CompletedDates(const QStringList &keys);

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    QString at(qsizetype index) const;
    QString first() const { return at(0); }
    QString last() const { return at(size() - 1); }
    const_iterator begin() const { return { *this, 0 }; }
    const_iterator end() const { return { *this, size() }; }
    QStringList toStringList() const;
    // Calls `visit` with each key as UTF-8 text, in order, without making a string of it.
    template <typename Visit> void forEachUtf8(Visit &&visit) const
    {
        char packed[packed_date_text::kMaxTextLength];
        for (const quint32 entry : m_entries) {
            if (entry & kText) {
                const QByteArray text = m_texts.at(entry & ~kText).toUtf8();
                visit(std::string_view(text.constData(), size_t(text.size())));
            } else {
                visit(std::string_view(
                    packed, size_t(packed_date_text::writeDateKey(entry, packed))));
            }
        }
    }

    // The day of the key at `index`, when it is a date key as this program writes it.
    // Inline: the statistics call it once per entry of a history.
    std::optional<QDate> dayAt(qsizetype index) const
    {
        const quint32 entry = m_entries.at(index);
        if (entry & kText)
            return std::nullopt;
        return packed_date_text::dayOf(entry);
    }

    qsizetype indexOf(const QString &key) const;
    qsizetype indexOf(QDate day) const;
    bool contains(const QString &key) const { return indexOf(key) >= 0; }
    // Whether the date key of `day` is one of the keys.
    bool contains(QDate day) const { return indexOf(day) >= 0; }

    void append(const QString &key);
    void append(QDate day);
    // For readers: the key as UTF-8 text.
    void appendUtf8(std::string_view key);
    void removeAt(qsizetype index);
    void reserve(qsizetype count) { m_entries.reserve(count); }

    friend bool operator==(const CompletedDates &a, const CompletedDates &b);

private:
    // A packed date key, or kText with the position of the key in m_texts.
    static constexpr quint32 kText = 0x8000'0000;

    qsizetype indexOfEntry(quint32 entry) const { return m_entries.indexOf(entry); }
    qsizetype indexOfText(const QString &key) const;

    QList<quint32> m_entries;
    QStringList m_texts;
};

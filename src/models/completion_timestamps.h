#pragma once

#include "packed_date_text.h"
#include "position_iterator.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <utility>

// Date key -> ISO-8601 moment of ticking, kept in insertion order because the stored object is
// written back in that order. Keys and moments are texts and read back as the very texts they
// were given; those written as this program writes them are kept packed (packed_date_text),
// any other text as it is.
class CompletionTimestamps
{
public:
    using Entry = std::pair<QString, QString>;

    // The entries as texts, in order.
    class Entries
    {
    public:
        using const_iterator = PositionIterator<CompletionTimestamps>;

        explicit Entries(const CompletionTimestamps &map)
            : m_map(map)
        {
        }
        qsizetype size() const { return m_map.size(); }
        const_iterator begin() const { return { m_map, 0 }; }
        const_iterator end() const { return { m_map, m_map.size() }; }
        Entry first() const { return m_map.at(0); }
        Entry last() const { return m_map.at(m_map.size() - 1); }

    private:
        const CompletionTimestamps &m_map;
    };

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    Entries entries() const { return Entries(*this); }
    Entry at(qsizetype index) const;
    std::optional<QString> value(const QString &key) const;
    // The day of the moment at `index`, when it is a moment as this program writes it: the
    // statistics read a long history's days without making a text of each.
    std::optional<QDate> tickDayAt(qsizetype index) const
    {
        const quint64 moment = m_entries.at(index).moment;
        if (moment & kMomentText)
            return std::nullopt;
        return packed_date_text::dayOfMoment(moment);
    }
    // Replaces the value of an existing key in place, otherwise appends.
    void insert(const QString &key, const QString &value);
    void remove(const QString &key);
    // For readers whose keys are already known to be new, as UTF-8 text.
    void appendNewUtf8(std::string_view key, std::string_view value);
    void reserve(qsizetype n) { m_entries.reserve(n); }

    // Calls `visit` with each key and moment as UTF-8 text, in order, without making strings.
    template <typename Visit> void forEachUtf8(Visit &&visit) const
    {
        char key[packed_date_text::kMaxTextLength];
        char moment[packed_date_text::kMaxTextLength];
        for (const Packed &entry : m_entries) {
            QByteArray keyText;
            QByteArray momentText;
            std::string_view keyView;
            std::string_view momentView;
            if (entry.key & kKeyText) {
                keyText = m_texts.at(entry.key & ~kKeyText).toUtf8();
                keyView = std::string_view(keyText.constData(), size_t(keyText.size()));
            } else {
                keyView
                    = std::string_view(key, size_t(packed_date_text::writeDateKey(entry.key, key)));
            }
            if (entry.moment & kMomentText) {
                momentText = m_texts.at(qsizetype(entry.moment & ~kMomentText)).toUtf8();
                momentView = std::string_view(momentText.constData(), size_t(momentText.size()));
            } else {
                momentView = std::string_view(
                    moment, size_t(packed_date_text::writeMoment(entry.moment, moment)));
            }
            visit(keyView, momentView);
        }
    }

    friend bool operator==(const CompletionTimestamps &a, const CompletionTimestamps &b);

private:
    // A packed date key or moment, or a flag with the position of the text in m_texts.
    static constexpr quint32 kKeyText = 0x8000'0000;
    static constexpr quint64 kMomentText = quint64(1) << 63;
    struct Packed
    {
        quint64 moment;
        quint32 key;
        friend bool operator==(const Packed &, const Packed &) = default;
    };

    qsizetype indexOf(const QString &key) const;
    QString keyAt(qsizetype index) const;
    QString momentAt(qsizetype index) const;
    quint32 packKey(const QString &key);
    quint64 packMoment(const QString &moment);

    QList<Packed> m_entries;
    QStringList m_texts;
};

#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The rows of a list model, replaced by a newly computed list through inserted, removed,
// moved and changed rows matched by their keys, so a view keeps its scroll position and the
// delegates of rows that stayed. `Row` has a QString `key`, unique within a list, and ==.
// The model that owns the rows names this class its friend, so that sync() may announce the
// changes through the model's protected begin…/end… calls.
template <typename Row> class KeyedRows
{
public:
    const QList<Row> &list() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }
    const Row &at(qsizetype i) const { return m_rows.at(i); }

    // Brings the rows to `next`. A list that gives a key twice, or an order so scrambled that
    // matching it would cost more than rebuilding, replaces the rows whole.
    template <typename Model> void sync(Model &model, QList<Row> next)
    {
        if (!m_uniqueKeys)
            return reset(model, std::move(next));
        // The first fill has nothing to match.
        if (m_rows.isEmpty())
            return insert(model, 0, std::move(next));
        QHash<QString, qsizetype> nextIndex;
        nextIndex.reserve(next.size());
        for (qsizetype i = 0; i < next.size(); ++i) {
            if (nextIndex.contains(next[i].key))
                return reset(model, std::move(next));
            nextIndex.insert(next[i].key, i);
        }
        removeRowsMissingFrom(model, nextIndex);

        QSet<QString> present;
        present.reserve(m_rows.size());
        for (const Row &row : std::as_const(m_rows))
            present.insert(row.key);
        // Searching for misplaced rows is linear in the rows passed over; past this many steps
        // a reset is cheaper than the moves.
        qsizetype searchBudget = 4 * (m_rows.size() + next.size()) + 256;

        for (qsizetype i = 0; i < next.size(); ++i) {
            if (i < m_rows.size() && m_rows[i].key == next[i].key) {
                update(model, i, next[i]);
                continue;
            }
            if (!present.contains(next[i].key)) {
                qsizetype end = i + 1;
                while (end < next.size() && !present.contains(next[end].key))
                    ++end;
                model.beginInsertRows({}, int(i), int(end - 1));
                m_rows.insert(i, end - i, Row {});
                for (qsizetype k = i; k < end; ++k)
                    m_rows[k] = next[k];
                model.endInsertRows();
                i = end - 1;
                continue;
            }
            // The row at i belongs further down. When the rows after it are just the ones
            // wanted next, it moves there in one step; otherwise the wanted row moves up.
            const qsizetype target = nextIndex.value(m_rows[i].key);
            qsizetype k = i;
            while (k < target && k + 1 < m_rows.size() && m_rows[k + 1].key == next[k].key)
                ++k;
            searchBudget -= k - i;
            if (k == target) {
                model.beginMoveRows({}, int(i), int(i), {}, int(target + 1));
                m_rows.move(i, target);
                model.endMoveRows();
            } else {
                qsizetype from = i + 1;
                while (from < m_rows.size() && m_rows[from].key != next[i].key)
                    ++from;
                searchBudget -= from - i;
                model.beginMoveRows({}, int(from), int(from), {}, int(i));
                m_rows.move(from, i);
                model.endMoveRows();
            }
            update(model, i, next[i]);
            if (searchBudget < 0)
                return reset(model, std::move(next));
        }
    }

    // Inserts `rows` before row `at`, without looking at the rows around them: for a part that
    // the owner knows to be new, such as the rows an opened group adds. Their keys must be new.
    template <typename Model> void insert(Model &model, qsizetype at, QList<Row> rows)
    {
        if (rows.isEmpty())
            return;
        QSet<QString> keys;
        keys.reserve(rows.size());
        for (const Row &row : std::as_const(rows))
            keys.insert(row.key);
        m_uniqueKeys = m_uniqueKeys && keys.size() == rows.size();
        model.beginInsertRows({}, int(at), int(at + rows.size() - 1));
        m_rows.insert(at, rows.size(), Row {});
        std::move(rows.begin(), rows.end(), m_rows.begin() + at);
        model.endInsertRows();
    }

    // Removes `count` rows from row `first` on.
    template <typename Model> void remove(Model &model, qsizetype first, qsizetype count)
    {
        if (count <= 0)
            return;
        model.beginRemoveRows({}, int(first), int(first + count - 1));
        m_rows.remove(first, count);
        model.endRemoveRows();
    }

    // Gives row i new content under the same key.
    template <typename Model> void update(Model &model, qsizetype i, const Row &row)
    {
        if (m_rows[i] == row)
            return;
        m_rows[i] = row;
        const QModelIndex changed = model.index(int(i), 0);
        Q_EMIT model.dataChanged(changed, changed);
    }

private:
    template <typename Model> void reset(Model &model, QList<Row> next)
    {
        model.beginResetModel();
        m_rows = std::move(next);
        QSet<QString> keys;
        for (const Row &row : std::as_const(m_rows))
            keys.insert(row.key);
        m_uniqueKeys = keys.size() == m_rows.size();
        model.endResetModel();
    }

    template <typename Model>
    void removeRowsMissingFrom(Model &model, const QHash<QString, qsizetype> &nextIndex)
    {
        for (qsizetype last = m_rows.size() - 1; last >= 0; --last) {
            if (nextIndex.contains(m_rows[last].key))
                continue;
            qsizetype first = last;
            while (first > 0 && !nextIndex.contains(m_rows[first - 1].key))
                --first;
            model.beginRemoveRows({}, int(first), int(last));
            m_rows.remove(first, last - first + 1);
            model.endRemoveRows();
            last = first;
        }
    }

    QList<Row> m_rows;
    bool m_uniqueKeys = true;
};

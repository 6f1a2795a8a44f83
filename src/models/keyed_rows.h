#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>

namespace keyed_rows {

// One change to a list of rows known by id.
struct Step
{
    enum class Kind { remove, move, insert };

    Kind kind;
    // remove: `count` rows from `first` on; insert: `count` new rows taking the places from
    // `first` on; move: the row at `first` to `to`, as QList::move(first, to).
    qsizetype first = 0;
    qsizetype count = 1;
    qsizetype to = 0;

    friend bool operator==(const Step &, const Step &) = default;
};

// The steps, to apply one after the other, that turn the rows `current` into `target`:
// runs of rows that left are removed from the bottom up, then rows that changed places move,
// then runs of new rows are inserted from the top down. The longest run of rows that kept
// their relative order stays put and every other row moves once, so one row dragged
// elsewhere is one move. Nothing when `target` gives an id twice, or `current` gives twice
// an id that stays: such rows cannot be told apart.
[[nodiscard]] std::optional<QList<Step>> plan(
    const QStringList &current, const QStringList &target);

// The key of a row that holds it as its `key` member.
struct KeyMember
{
    template <typename Row> const QString &operator()(const Row &row) const { return row.key; }
};

} // namespace keyed_rows

// The rows of a list model, replaced by a newly computed list through inserted, removed,
// moved and changed rows matched by their keys, so a view keeps its scroll position and the
// delegates of rows that stayed. `KeyOf` gives a row's key, unique within a list. The model
// that owns the rows names this class its friend, so that sync() may announce the changes
// through the model's protected begin…/end… calls.
template <typename Row, typename KeyOf = keyed_rows::KeyMember> class KeyedRows
{
public:
    const QList<Row> &list() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Row &at(qsizetype i) const { return m_rows.at(i); }

    // Brings the rows to `next`; a row that stayed is announced as changed when `sameShown`
    // tells it apart from its new content. Lists whose keys cannot be matched, because one
    // gives a key twice, replace the rows whole.
    template <typename Model, typename SameShown = std::equal_to<>>
    void sync(Model &model, QList<Row> next, SameShown sameShown = {})
    {
        const std::optional<QList<keyed_rows::Step>> steps
            = keyed_rows::plan(keys(m_rows), keys(next));
        if (!steps)
            return reset(model, std::move(next));
        for (const keyed_rows::Step &step : *steps) {
            switch (step.kind) {
            case keyed_rows::Step::Kind::remove:
                remove(model, step.first, step.count);
                break;
            case keyed_rows::Step::Kind::move:
                model.beginMoveRows({}, int(step.first), int(step.first), {},
                    int(step.to > step.first ? step.to + 1 : step.to));
                m_rows.move(step.first, step.to);
                model.endMoveRows();
                break;
            case keyed_rows::Step::Kind::insert:
                insert(model, step.first, next.mid(step.first, step.count));
                break;
            }
        }
        for (qsizetype i = 0; i < next.size(); ++i)
            update(model, i, next.at(i), sameShown);
    }

    // Inserts `rows` before row `at`, without looking at the rows around them: for a part that
    // the owner knows to be new, such as the rows an opened group adds. Their keys must be new.
    template <typename Model> void insert(Model &model, qsizetype at, QList<Row> rows)
    {
        if (rows.isEmpty())
            return;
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

    // Gives row i new content under the same key, announced when `sameShown` tells the two
    // apart.
    template <typename Model, typename SameShown = std::equal_to<>>
    void update(Model &model, qsizetype i, const Row &row, SameShown sameShown = {})
    {
        if (sameShown(m_rows.at(i), row)) {
            // Equal rows need no copy; rows the same only in what they show still take the
            // rest of the new content.
            if constexpr (!std::is_same_v<SameShown, std::equal_to<>>)
                m_rows[i] = row;
            return;
        }
        m_rows[i] = row;
        const QModelIndex changed = model.index(int(i), 0);
        Q_EMIT model.dataChanged(changed, changed);
    }

    // Replaces the rows whole, for a list that has nothing to do with the one shown before.
    template <typename Model> void reset(Model &model, QList<Row> next)
    {
        model.beginResetModel();
        m_rows = std::move(next);
        model.endResetModel();
    }

private:
    static QStringList keys(const QList<Row> &rows)
    {
        QStringList keys;
        keys.reserve(rows.size());
        for (const Row &row : rows)
            keys.append(KeyOf {}(row));
        return keys;
    }

    QList<Row> m_rows;
};

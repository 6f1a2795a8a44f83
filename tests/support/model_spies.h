#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QPair>
#include <QSignalSpy>

// Every signal by which a list model tells its views that rows changed, counted, so that a test
// can say how a change reached the views: as inserts, removals and moves, as changed rows, or as
// a reset that costs every delegate and the scroll position.
struct ModelSpies
{
    explicit ModelSpies(QAbstractItemModel *model)
        : inserted(model, &QAbstractItemModel::rowsInserted)
        , removed(model, &QAbstractItemModel::rowsRemoved)
        , moved(model, &QAbstractItemModel::rowsMoved)
        , changed(model, &QAbstractItemModel::dataChanged)
        , reset(model, &QAbstractItemModel::modelReset)
        , layout(model, &QAbstractItemModel::layoutChanged)
    {
    }

    // inserted, removed, moved, changed, and then resets and layout changes together.
    QList<qsizetype> counts() const
    {
        return { inserted.size(), removed.size(), moved.size(), changed.size(),
            reset.size() + layout.size() };
    }
    int total() const
    {
        qsizetype sum = 0;
        for (qsizetype count : counts())
            sum += count;
        return int(sum);
    }
    // Signals that change which rows there are (a change of data in place does not).
    int structural() const
    {
        return int(inserted.size() + removed.size() + moved.size() + reset.size() + layout.size());
    }
    QList<int> changedRows() const
    {
        QList<int> rows;
        for (const QList<QVariant> &change : changed)
            rows.append(change.first().toModelIndex().row());
        return rows;
    }
    void clear()
    {
        for (QSignalSpy *spy : { &inserted, &removed, &moved, &changed, &reset, &layout })
            spy->clear();
    }

    // {first, last} of each inserted or removed run.
    static QList<QPair<int, int>> runs(const QSignalSpy &spy)
    {
        QList<QPair<int, int>> result;
        for (const QList<QVariant> &run : spy)
            result.append({ run.at(1).toInt(), run.at(2).toInt() });
        return result;
    }

    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy moved;
    QSignalSpy changed;
    QSignalSpy reset;
    QSignalSpy layout;
};

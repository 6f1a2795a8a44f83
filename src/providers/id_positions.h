#pragma once

#include "models/todo.h"

#include <QHash>
#include <QList>
#include <QString>

// The position of the first to-do with each id in the store's list, kept in step with the
// list, so that finding a to-do by id takes the same short time in a list of any length: the
// views look up their to-dos by id on every change. Of an id held twice, which only a
// hand-edited file has, the first to-do counts.
class IdPositions
{
public:
    IdPositions() = default;
    explicit IdPositions(const QList<Todo> &todos);

    // The position in `todos`, the list these positions follow, or -1. A remembered position
    // is checked against the list, and a list changed behind this index's back is searched, so
    // a change that forgets to keep it in step costs time, never a wrong to-do.
    qsizetype positionOf(const QString &id, const QList<Todo> &todos) const;
    // A to-do with `id` was appended at `position`.
    void appended(const QString &id, qsizetype position);
    // Every to-do with `id` was removed from the list; `removed` holds their former
    // positions, in ascending order.
    void removed(const QString &id, const QList<qsizetype> &removed);

private:
    QHash<QString, qsizetype> m_positions;
};

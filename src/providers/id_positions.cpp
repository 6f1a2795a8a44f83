#include "id_positions.h"

#include <algorithm>

IdPositions::IdPositions(const QList<Todo> &todos)
{
    m_positions.reserve(todos.size());
    // From the back, so that an id held twice ends at its first position.
    for (qsizetype i = todos.size() - 1; i >= 0; --i)
        m_positions.insert(todos.at(i).id, i);
}

qsizetype IdPositions::positionOf(const QString &id, const QList<Todo> &todos) const
{
    const qsizetype remembered = m_positions.value(id, -1);
    if (remembered >= 0 && remembered < todos.size() && todos.at(remembered).id == id)
        return remembered;
    for (qsizetype i = 0; i < todos.size(); ++i) {
        if (todos.at(i).id == id)
            return i;
    }
    return -1;
}

void IdPositions::appended(const QString &id, qsizetype position)
{
    if (!m_positions.contains(id))
        m_positions.insert(id, position);
}

void IdPositions::removed(const QString &id, const QList<qsizetype> &removed)
{
    if (removed.isEmpty())
        return;
    m_positions.remove(id);
    for (qsizetype &position : m_positions) {
        if (position > removed.first())
            position
                -= std::lower_bound(removed.cbegin(), removed.cend(), position) - removed.cbegin();
    }
}

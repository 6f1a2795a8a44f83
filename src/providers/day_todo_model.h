#pragma once

#include "models/todo.h"

#include <QAbstractListModel>

class TodoProvider;

// The to-dos of the store's selected day, as a list model. Rows are updated in place by id
// when only their content changed, so views keep their delegates across store changes.
class DayTodoModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        NotesRole,
        ColorRole,
        DoneRole,
        TagsRole,
    };
    Q_ENUM(Role)

    explicit DayTodoModel(TodoProvider &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void refresh();
    bool sameIds(const QList<Todo> &rows) const;

    TodoProvider &m_store;
    QList<Todo> m_rows;
    QDate m_day;
};

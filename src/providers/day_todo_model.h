#pragma once

#include "models/keyed_rows.h"
#include "models/todo.h"

#include <QAbstractListModel>

class TodoProvider;

// The to-dos of the store's selected day, as a list model, with what each card shows. Rows
// are updated in place by id when only their content changed, so views keep their delegates
// across store changes, including the focus countdown's announcement every second.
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
        TagChipsRole,
        FocusingRole,
        ShowsFocusBannerRole,
        ShowsReminderButtonRole,
        HasReminderRole,
        ShowsReminderLineRole,
        CountdownTextRole,
        // A deadline_countdown::State; a card without a countdown line reads Later, which it
        // does not show.
        CountdownStateRole,
    };
    Q_ENUM(Role)

    explicit DayTodoModel(TodoProvider &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The row of the to-do with this id, or -1 when the day does not show it.
    Q_INVOKABLE int rowOf(const QString &todoId) const;

private:
    void refresh();
    void followTodos();
    // Follows one replaced to-do; false when the rows do not follow the list before the change.
    bool followReplaced(qsizetype index);
    void followFocus();
    void emitRowChanged(qsizetype row);

    struct TodoKey
    {
        const QString &operator()(const Todo &todo) const { return todo.id; }
    };
    friend class KeyedRows<Todo, TodoKey>;

    TodoProvider &m_store;
    KeyedRows<Todo, TodoKey> m_rows;
    // The position of each row's to-do in the store's list, and the list's revision they follow.
    QList<qsizetype> m_storeIndexes;
    quint64 m_revision = 0;
    QDate m_day;
    // What the cards' looks depend on besides their records.
    QDate m_today;
    QString m_focusingTodoId;
    bool m_focusActive = false;
};

#pragma once

#include "models/todo.h"
#include "storage/data_folder.h"
#include "storage/file_writer.h"

#include <QObject>
#include <QStringList>

class Clock;
class DayTodoModel;

// The to-do store: owns every to-do, the saved tag list and the selected day, reads and
// writes todos.json and tags.json, and announces each change through changed().
class TodoProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDate selectedDate READ selectedDay NOTIFY changed)
    Q_PROPERTY(DayTodoModel *dayTodos READ dayTodos CONSTANT)

public:
    TodoProvider(const Clock &clock, DataFolder dataFolder, QObject *parent = nullptr);
    ~TodoProvider() override;

    const QList<Todo> &todos() const { return m_todos; }
    const QStringList &savedTags() const { return m_savedTags; }
    LocalDateTime selectedDate() const { return m_selectedDate; }
    QDate selectedDay() const { return m_selectedDate.date(); }
    const Clock &clock() const { return m_clock; }
    // The selected day's to-dos as a list model for the views.
    DayTodoModel *dayTodos() const { return m_dayTodos; }

    // Reads both files after pending writes have finished; announces on success.
    void loadTodos();
    // Hands a snapshot of the list to the file writer and returns at once.
    void saveTodos();
    // Blocks until every write handed over so far is on disk.
    void waitForWrites();

    void addTodo(const Todo &todo);
    void updateTodo(const Todo &todo);
    Q_INVOKABLE void deleteTodo(const QString &id);
    void toggleTodoStatus(const QString &id, const LocalDateTime &date);
    Q_INVOKABLE void toggleTodoStatus(const QString &id, QDate date);
    void setSelectedDate(const LocalDateTime &date);
    Q_INVOKABLE void setSelectedDate(QDate date);
    void addTags(const QStringList &tags);

    QList<Todo> filteredTodos() const;
    QList<Todo> getTodosByTag(const QString &tag) const;
    Q_INVOKABLE QStringList allTags() const;

    // Position of the first to-do with this id, or -1.
    qsizetype indexOf(const QString &id) const;
    const Todo *find(const QString &id) const;

Q_SIGNALS:
    // Every announcement of the store.
    void changed();

private:
    void loadTags();
    void saveTags();
    QString todosPath() const;
    QString tagsPath() const;

    const Clock &m_clock;
    DataFolder m_dataFolder;
    QList<Todo> m_todos;
    QStringList m_savedTags;
    LocalDateTime m_selectedDate;
    FileWriter m_todosWriter;
    FileWriter m_tagsWriter;
    DayTodoModel *m_dayTodos = nullptr;
};

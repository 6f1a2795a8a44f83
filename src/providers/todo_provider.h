#pragma once

#include "id_positions.h"
#include "models/focus_session_state.h"
#include "models/statistics.h"
#include "models/todo.h"
#include "storage/data_folder.h"
#include "stored_file.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>
#include <future>
#include <optional>

class Clock;
class DayTodoModel;
class Notifier;
struct TodoRemoval;
class UnsavedRescue;
class WindowController;

// The to-do store: owns every to-do, the saved tag list and the selected day, reads and
// writes todos.json and tags.json, and announces each change through changed(). Views listen
// to the finest signal that covers what they show, so the focus countdown's tick every second
// reaches only what shows the session.
class TodoProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDate selectedDate READ selectedDay NOTIFY selectedDateChanged)
    Q_PROPERTY(DayTodoModel *dayTodos READ dayTodos CONSTANT)
    Q_PROPERTY(QString focusingTodoId READ focusingTodoId NOTIFY focusSessionChanged)
    Q_PROPERTY(int focusTotalSeconds READ focusTotalSeconds NOTIFY focusSessionChanged)
    Q_PROPERTY(int focusRemainingSeconds READ focusRemainingSeconds NOTIFY focusSessionChanged)
    Q_PROPERTY(int focusElapsedSeconds READ focusElapsedSeconds NOTIFY focusSessionChanged)
    Q_PROPERTY(bool isFocusRunning READ isFocusRunning NOTIFY focusSessionChanged)
    Q_PROPERTY(bool isFocusActive READ isFocusActive NOTIFY focusSessionChanged)

public:
    using FocusCompleteListener = std::function<void(const QString &todoId, int minutes)>;

    TodoProvider(const Clock &clock, DataFolder dataFolder, QObject *parent = nullptr);
    ~TodoProvider() override;

    // Where reminders and finished focus sessions are announced; both may stay unset.
    void setNotifier(Notifier *notifier) { m_notifier = notifier; }
    void setWindowController(WindowController *window) { m_window = window; }

    const QList<Todo> &todos() const { return m_todos; }
    // Counts the changes of the to-do list, so a view can tell that nothing it shows changed
    // without comparing the records.
    quint64 todosRevision() const { return m_todosRevision; }
    const QStringList &savedTags() const { return m_savedTags; }
    LocalDateTime selectedDate() const { return m_selectedDate; }
    QDate selectedDay() const { return m_selectedDate.date(); }
    const Clock &clock() const { return m_clock; }
    const DataFolder &dataFolder() const { return m_todosFile.folder(); }
    // The selected day's to-dos as a list model for the views.
    DayTodoModel *dayTodos() const { return m_dayTodos; }

    // Starts decoding the to-do file on a worker thread, so that start-up can build its window
    // meanwhile; the next loadTodos() takes the result instead of reading the file itself.
    void startReadingTodos();
    // Reads both files after pending writes have finished; announces on success.
    void loadTodos();
    // The last loadTodos() could not read todos.json.
    bool loadFailed() const { return m_loadFailed; }
    // Hands a snapshot of the list to the file writer and returns at once.
    void saveTodos();
    // Blocks until every write handed over so far is on disk.
    void waitForWrites();
    // From now on, todos.json and tags.json changed from outside are merged into memory.
    void watchFiles();
    // At exit: finishes the writes; what cannot be saved even now is kept with `rescue`.
    void finishWrites(UnsavedRescue &rescue);
    StoredFile &todosFile() { return m_todosFile; }
    StoredFile &tagsFile() { return m_tagsFile; }

    void addTodo(const Todo &todo);
    // Appends every one of `todos` in one change: one announcement and one save, however many
    // came. Their ids must be new to the store.
    void addTodos(const QList<Todo> &todos);
    // Removes every to-do whose id is in `ids` in one change; announces and saves when any went.
    void removeTodos(const QSet<QString> &ids);
    // Takes what a sync brought in one change: each of `changed` replaces the to-do of its id
    // or, when there is none, is appended; every to-do whose id is in `removed` goes. One
    // announcement and one save, however many.
    void applySynced(const QList<Todo> &changed, const QSet<QString> &removed);
    void updateTodo(const Todo &todo);
    Q_INVOKABLE void deleteTodo(const QString &id);
    // Puts back what a deletion took (see todo_removal.h) that the list lacks again; announces
    // and saves when anything came back.
    void restoreTodos(const TodoRemoval &removal);
    void toggleTodoStatus(const QString &id, const LocalDateTime &date);
    Q_INVOKABLE void toggleTodoStatus(const QString &id, QDate date);
    void setSelectedDate(const LocalDateTime &date);
    Q_INVOKABLE void setSelectedDate(QDate date);
    void addTags(const QStringList &tags);

    QList<Todo> filteredTodos() const;
    // The positions in todos() of the selected date's to-dos, in list order.
    QList<qsizetype> filteredIndexes() const;
    QList<Todo> getTodosByTag(const QString &tag) const;
    // The saved tags, then every other tag of a to-do; changes with todosChanged() and
    // tagsChanged().
    Q_INVOKABLE QStringList allTags() const;
    // Totals of every tag of allTags(), in that order.
    QList<TagStatistics> getTagStatistics() const;
    qint64 getTotalFocusedSecondsByTag(const QString &tag) const;

    // Reminders: every 30 seconds from construction, each to-do at most once per run.
    void checkReminders();
    // On the same ticks: announces dayChanged() once the clock has passed into a new day, so
    // "today" and the countdowns move on at midnight in a window left open.
    void checkDayChange();

    // Focus session: at most one in the program, counted down once a second.
    QString focusingTodoId() const { return m_focusingTodoId; }
    int focusTotalSeconds() const { return m_focusTotalSeconds; }
    int focusRemainingSeconds() const { return m_focusRemainingSeconds; }
    int focusElapsedSeconds() const { return m_focusElapsedSeconds; }
    bool isFocusRunning() const { return m_isFocusRunning; }
    bool isFocusActive() const { return m_isFocusActive; }
    // The session as one value, for the rules of the card, its banner and the focus page.
    FocusSessionState focusSessionState() const;
    // Called with the finished to-do and the session's whole minutes when a countdown runs
    // out; the focus page sets it each time it opens.
    void setOnFocusComplete(FocusCompleteListener listener)
    {
        m_onFocusComplete = std::move(listener);
    }

    Q_INVOKABLE void initFocusSession(const QString &id, int minutes);
    Q_INVOKABLE void startFocusTimer();
    Q_INVOKABLE void pauseFocusTimer();
    Q_INVOKABLE void resetFocusTimer();
    Q_INVOKABLE void updateFocusDuration(int minutes);
    Q_INVOKABLE void endFocusEarly();
    Q_INVOKABLE bool isTodoFocusing(const QString &id) const { return m_focusingTodoId == id; }
    void addFocusedTime(const QString &id, qint64 seconds);
    // One second of the countdown; the focus timer calls it.
    void focusTick();

    // Position of the first to-do with this id, or -1.
    qsizetype indexOf(const QString &id) const;
    const Todo *find(const QString &id) const;

Q_SIGNALS:
    // Every announcement of the store; each comes after the finer signals below that apply.
    void changed();
    // One to-do was replaced at `index` by a newer record, the list otherwise as it was; comes
    // just before the todosChanged() of that change, so a view can follow this one record.
    void todoReplaced(int index);
    // A to-do was added, changed or removed, or the list was loaded.
    void todosChanged();
    // The saved tag list grew or was loaded.
    void tagsChanged();
    void selectedDateChanged();
    // Any part of the focus session, the countdown's tick every second included.
    void focusSessionChanged();
    // The clock's day is no longer the one the views were built for; the to-dos are as they were.
    void dayChanged();

private:
    struct ReadTodos
    {
        QList<Todo> todos;
        IdPositions idPositions;
        FileContent content;
    };
    // Nothing when the file does not exist; throws when it cannot be read.
    static std::optional<ReadTodos> readTodosFile(const StoredFile &file);

    enum Change { TodosChange = 1, TagsChange = 2, SelectedDateChange = 4, FocusChange = 8 };
    // Emits the finer signals of `changes`, then changed(). `replacedIndex` is the position of
    // the one to-do a TodosChange replaced, when that is all it did.
    void announce(int changes, qsizetype replacedIndex = -1);
    void loadTags();
    void removeCutShortWrites();
    // Decode a version of the file written from outside and its base, off the UI thread.
    StoredFile::Merge mergeOfOutsideTodos(
        const QByteArray &theirs, const FileWriter::Version &base);
    StoredFile::Merge mergeOfOutsideTags(const QByteArray &theirs, const FileWriter::Version &base);
    // Merge a version of the file written from outside into memory; true on a conflict.
    bool takeOutsideTodos(const QList<Todo> &base, const QList<Todo> &theirs);
    bool takeOutsideTags(const QStringList &base, const QStringList &theirs);
    void saveFocusedTimeInternal();
    void stopFocusTimer();
    void completeFocusSession();
    void sendFocusCompleteNotification();
    void bringWindowToFront();
    void saveTags();

    const Clock &m_clock;
    QList<Todo> m_todos;
    IdPositions m_idPositions;
    // Read off the UI thread as well, by the look at a version written from outside.
    std::atomic<quint64> m_todosRevision = 0;
    bool m_loadFailed = false;
    // The length of todos.json as last read or written; the writer's thread sets it.
    std::atomic<qsizetype> m_todosFileSize = 0;
    QStringList m_savedTags;
    LocalDateTime m_selectedDate;
    StoredFile m_todosFile;
    StoredFile m_tagsFile;
    DayTodoModel *m_dayTodos = nullptr;
    // Empty when the file is missing; failures arrive as the exception of the read.
    std::future<std::optional<ReadTodos>> m_todosReadAhead;
    Notifier *m_notifier = nullptr;
    WindowController *m_window = nullptr;

    QTimer m_reminderTimer { this };
    QDate m_clockDay;
    QSet<QString> m_notifiedTodoIds;

    QTimer m_focusTimer { this };
    QTimer m_releaseOnTopTimer { this };
    QString m_focusingTodoId;
    int m_focusTotalSeconds = 0;
    int m_focusRemainingSeconds = 0;
    int m_focusElapsedSeconds = 0;
    bool m_isFocusRunning = false;
    bool m_isFocusActive = false;
    FocusCompleteListener m_onFocusComplete;
};

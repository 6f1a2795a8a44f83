#include "todo_provider.h"

#include "day_todo_model.h"
#include "models/format_error.h"
#include "models/text_trim.h"
#include "models/todo_files.h"
#include "platform/clock.h"
#include "platform/window_controller.h"
#include "store_log.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

TodoProvider::TodoProvider(const Clock &clock, DataFolder dataFolder, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_selectedDate(clock.now().day())
    , m_todosFile(DataFile::todos, dataFolder, this)
    , m_tagsFile(DataFile::tags, dataFolder, this)
    , m_dayTodos(new DayTodoModel(*this, this))
{
    // StoredFile calls these to write memory out again, for example after a merge left memory
    // different from disk.
    m_todosFile.setSaveFromMemory([this] { saveTodos(); });
    m_tagsFile.setSaveFromMemory([this] { saveTags(); });
    // The decode callbacks run off the UI thread, so they get the bytes and base as arguments.
    m_todosFile.setDecode([this](const QByteArray &theirs, const FileWriter::Version &base) {
        return mergeOfOutsideTodos(theirs, base);
    });
    m_tagsFile.setDecode([this](const QByteArray &theirs, const FileWriter::Version &base) {
        return mergeOfOutsideTags(theirs, base);
    });
    m_reminderTimer.setObjectName(QStringLiteral("reminderTimer"));
    m_reminderTimer.setInterval(30'000);
    connect(&m_reminderTimer, &QTimer::timeout, this, &TodoProvider::checkReminders);
    // Day changes are checked on the reminder's ticks, so a new day is noticed at most 30 seconds
    // late.
    connect(&m_reminderTimer, &QTimer::timeout, this, &TodoProvider::checkDayChange);
    // Set before the timer starts, so the first tick compares against the day of construction.
    m_clockDay = clock.today();
    m_reminderTimer.start();

    m_focusTimer.setObjectName(QStringLiteral("focusTimer"));
    m_focusTimer.setInterval(1'000);
    connect(&m_focusTimer, &QTimer::timeout, this, &TodoProvider::focusTick);

    m_releaseOnTopTimer.setObjectName(QStringLiteral("releaseOnTopTimer"));
    m_releaseOnTopTimer.setInterval(500);
    m_releaseOnTopTimer.setSingleShot(true);
    // Fires once, 500 ms after it is started; an exception from the window controller is logged
    // rather than let out of the slot.
    connect(&m_releaseOnTopTimer, &QTimer::timeout, this, [this] {
        try {
            if (m_window)
                m_window->setAlwaysOnTop(false);
        } catch (const std::exception &error) {
            logStoreError("Error bringing window to front: ", QString::fromStdString(error.what()));
        }
    });
}

TodoProvider::~TodoProvider() = default;

// Runs on the read-ahead thread at start-up, so it does there all it can for the UI thread.
std::optional<TodoProvider::ReadTodos> TodoProvider::readTodosFile(const StoredFile &file)
{
    std::optional<FileContent> content = file.read();
    if (!content)
        return std::nullopt;
    // The bytes stay as the version that later saves expect to replace.
    ReadTodos read { todo_files::decodeTodos(content->bytes), {}, std::move(*content) };
    // The id index is built here too, sparing the UI thread that work.
    read.idPositions = IdPositions(read.todos);
    return read;
}

void TodoProvider::removeCutShortWrites()
{
    m_todosFile.removeCutShortWrites();
    m_tagsFile.removeCutShortWrites();
}

void TodoProvider::startReadingTodos()
{
    // The read must see the newest save, and its cut-short temporaries must be gone before it
    // starts.
    waitForWrites();
    removeCutShortWrites();
    m_todosReadAhead = std::async(std::launch::async, readTodosFile, std::cref(m_todosFile));
}

void TodoProvider::loadTodos()
{
    // A save still on its way must land before the file is read back.
    waitForWrites();
    // A read-ahead has already removed them.
    if (!m_todosReadAhead.valid())
        removeCutShortWrites();
    try {
        std::optional<ReadTodos> read;
        try {
            // get() rethrows the worker's exception and leaves the future invalid, so a later load
            // reads the file directly.
            read = m_todosReadAhead.valid() ? m_todosReadAhead.get() : readTodosFile(m_todosFile);
        } catch (...) {
            // Kept aside at once, so the window can say where it went.
            m_todosFile.keepAsideUnreadable();
            // The tag list is not read after a failed load, so a later tag save
            // must not replace the saved one either.
            m_tagsFile.keepAsideBeforeNextWrite();
            throw;
        }
        if (read) {
            m_todos = std::move(read->todos);
            m_idPositions = std::move(read->idPositions);
            // Sizes the first save's buffer (see saveTodos()).
            m_todosFileSize = read->content.bytes.size();
            m_todosFile.adopt(read->content);
        } else {
            m_todosFile.adopt(std::nullopt);
        }
        m_loadFailed = false;
        loadTags();
        announce(TodosChange | TagsChange);
        // After announce(), so the recorded count is the one that the load produced.
        m_todosFile.setKnownTag(m_todosRevision);
    } catch (const std::exception &error) {
        // Reached also through the rethrow above: the file has been kept aside, and only the log
        // tells why.
        m_loadFailed = true;
        logStoreError("Error loading todos: ", QString::fromStdString(error.what()));
    }
}

void TodoProvider::announce(int changes, qsizetype replacedIndex)
{
    if (changes & TodosChange) {
        ++m_todosRevision;
        if (replacedIndex >= 0)
            Q_EMIT todoReplaced(int(replacedIndex));
        Q_EMIT todosChanged();
    }
    if (changes & TagsChange)
        Q_EMIT tagsChanged();
    if (changes & SelectedDateChange)
        Q_EMIT selectedDateChanged();
    if (changes & FocusChange)
        Q_EMIT focusSessionChanged();
    Q_EMIT changed();
}

void TodoProvider::loadTags()
{
    try {
        std::optional<FileContent> content;
        try {
            // With no file, m_savedTags is left as it was and nothing is adopted as content.
            content = m_tagsFile.read();
            if (content)
                m_savedTags = todo_files::decodeTags(content->bytes);
        } catch (...) {
            m_tagsFile.keepAsideUnreadable();
            throw;
        }
        m_tagsFile.adopt(content);
    } catch (const std::exception &error) {
        logStoreError("Error loading tags: ", QString::fromStdString(error.what()));
    }
}

// Runs after each to-do change, and from StoredFile when it rewrites memory.
void TodoProvider::saveTodos()
{
    // A read started before this save could return the file from either side of it.
    if (m_todosReadAhead.valid())
        m_todosReadAhead.wait();
    // Emptied so that the next loadTodos() reads the file again instead of taking a stale
    // read-ahead.
    m_todosReadAhead = {};
    m_todosFile.save(
        [this, snapshot = m_todos] {
            // Room for the file as it was last read or written and a little growth.
            const qsizetype lastSize = m_todosFileSize;
            // Example: 1,600 bytes last time gives a hint of 1,600 + 100 = 1,700.
            QByteArray bytes = todo_files::encodeTodos(snapshot, lastSize + lastSize / 16);
            m_todosFileSize = bytes.size();
            return bytes;
        },
        m_todosRevision);
}

void TodoProvider::saveTags()
{
    // No tag: tag saves are not matched to a count of changes.
    m_tagsFile.save([snapshot = m_savedTags] { return todo_files::encodeTags(snapshot); });
}

void TodoProvider::waitForWrites()
{
    m_todosFile.waitForWrites();
    m_tagsFile.waitForWrites();
}

void TodoProvider::watchFiles()
{
    m_todosFile.watch();
    m_tagsFile.watch();
}

void TodoProvider::finishWrites(UnsavedRescue &rescue)
{
    m_todosFile.finish(rescue);
    m_tagsFile.finish(rescue);
}

void TodoProvider::addTodo(const Todo &todo)
{
    // Recorded before the append, so the position is the old size: with 3 to-dos the new one is at
    // 3.
    m_idPositions.appended(todo.id, m_todos.size());
    m_todos.append(todo);
    if (!todo.tags.isEmpty())
        addTags(todo.tags);
    announce(TodosChange);
    saveTodos();
}

void TodoProvider::updateTodo(const Todo &todo)
{
    const qsizetype index = indexOf(todo.id);
    // An unknown id changes nothing, so nothing is announced or saved.
    if (index < 0)
        return;
    m_todos[index] = todo;
    if (!todo.tags.isEmpty())
        addTags(todo.tags);
    announce(TodosChange, index);
    saveTodos();
}

void TodoProvider::deleteTodo(const QString &id)
{
    QList<qsizetype> removed;
    // Walking backwards keeps the positions not yet visited valid as items go, and prepending
    // keeps `removed` ascending: matches at 1 and 4 give [1, 4]. An unknown id still announces and
    // saves.
    for (qsizetype i = m_todos.size() - 1; i >= 0; --i) {
        if (m_todos.at(i).id == id) {
            m_todos.removeAt(i);
            removed.prepend(i);
        }
    }
    m_idPositions.removed(id, removed);
    announce(TodosChange);
    saveTodos();
}

void TodoProvider::toggleTodoStatus(const QString &id, const LocalDateTime &date)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    // The record is replaced by the toggled copy, stamped with the clock's current time.
    m_todos[index] = m_todos.at(index).toggleCompletionForDate(date, m_clock.now());
    announce(TodosChange, index);
    saveTodos();
}

void TodoProvider::toggleTodoStatus(const QString &id, QDate date)
{
    toggleTodoStatus(id, LocalDateTime(date));
}

void TodoProvider::setSelectedDate(const LocalDateTime &date)
{
    // The selected day is only announced, never saved.
    m_selectedDate = date.day();
    announce(SelectedDateChange);
}

void TodoProvider::setSelectedDate(QDate date)
{
    setSelectedDate(LocalDateTime(date));
}

void TodoProvider::addTags(const QStringList &tags)
{
    bool added = false;
    for (const QString &tag : tags) {
        // Empty tags after trimming and tags already saved are skipped; the file is written only
        // when at least one is new.
        const QString trimmed = trimWhitespace(tag);
        if (trimmed.isEmpty() || m_savedTags.contains(trimmed))
            continue;
        m_savedTags.append(trimmed);
        added = true;
    }
    if (added) {
        saveTags();
        announce(TagsChange);
    }
}

QList<Todo> TodoProvider::filteredTodos() const
{
    QList<Todo> result;
    // Same order as filteredIndexes(), which is list order.
    for (const qsizetype index : filteredIndexes())
        result.append(m_todos.at(index));
    return result;
}

QList<qsizetype> TodoProvider::filteredIndexes() const
{
    QList<qsizetype> result;
    const QDate day = m_selectedDate.date();
    for (qsizetype i = 0; i < m_todos.size(); ++i) {
        if (isTodoOnDate(m_todos.at(i), day))
            result.append(i);
    }
    return result;
}

QList<Todo> TodoProvider::getTodosByTag(const QString &tag) const
{
    QList<Todo> result;
    for (const Todo &todo : m_todos) {
        if (todo.tags.contains(tag))
            result.append(todo);
    }
    return result;
}

QStringList TodoProvider::allTags() const
{
    QStringList tags = m_savedTags;
    // The set keeps a tag once even when it is both saved and on a to-do.
    QSet<QString> seen(tags.cbegin(), tags.cend());
    for (const Todo &todo : m_todos) {
        for (const QString &tag : todo.tags) {
            if (!seen.contains(tag)) {
                seen.insert(tag);
                tags.append(tag);
            }
        }
    }
    // QString's operator< compares UTF-16 code units, the order the tag list is shown in.
    std::sort(tags.begin(), tags.end());
    return tags;
}

QList<TagStatistics> TodoProvider::getTagStatistics() const
{
    return statistics::getTagStatistics(m_todos, allTags());
}

qint64 TodoProvider::getTotalFocusedSecondsByTag(const QString &tag) const
{
    return statistics::getTotalFocusedSecondsByTag(m_todos, tag);
}

qsizetype TodoProvider::indexOf(const QString &id) const
{
    // -1 when no to-do has this id.
    return m_idPositions.positionOf(id, m_todos);
}

const Todo *TodoProvider::find(const QString &id) const
{
    const qsizetype index = indexOf(id);
    // Points into m_todos, so any later change to the list can leave it dangling.
    return index < 0 ? nullptr : &m_todos.at(index);
}

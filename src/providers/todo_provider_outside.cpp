#include "todo_provider.h"

#include "models/three_way_merge.h"
#include "models/todo_files.h"

#include <future>

namespace {

// The position of the one record that `after` holds in place of another in `before`, when
// that is all that differs; -1 otherwise.
qsizetype onlyReplacedPosition(const QList<Todo> &before, const QList<Todo> &after)
{
    if (before.size() != after.size())
        return -1;
    qsizetype replaced = -1;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before.at(i) == after.at(i))
            continue;
        if (replaced >= 0 || before.at(i).id != after.at(i).id)
            return -1;
        replaced = i;
    }
    return replaced;
}

} // namespace

StoredFile::Merge TodoProvider::mergeOfOutsideTodos(
    const QByteArray &theirs, const FileWriter::Version &base)
{
    const auto decodeBase = [bytes = base.bytes] {
        return bytes.isEmpty() ? QList<Todo>() : todo_files::decodeTodos(bytes);
    };
    // In the usual case, a file changed elsewhere only, memory still holds the base: its
    // records need not be decoded once more, which halves the work.
    const quint64 memoryIsBase = base.tag != 0 && base.tag == m_todosRevision ? base.tag : 0;
    std::future<QList<Todo>> before;
    if (!memoryIsBase)
        before = std::async(std::launch::async, decodeBase);
    QList<Todo> outside = todo_files::decodeTodos(theirs);
    return [this, decodeBase, memoryIsBase, before = memoryIsBase ? QList<Todo>() : before.get(),
               outside = std::move(outside)] {
        if (!memoryIsBase)
            return takeOutsideTodos(before, outside);
        // A change made here meanwhile needs the base after all.
        return takeOutsideTodos(memoryIsBase == m_todosRevision ? m_todos : decodeBase(), outside);
    };
}

StoredFile::Merge TodoProvider::mergeOfOutsideTags(
    const QByteArray &theirs, const FileWriter::Version &base)
{
    QStringList before = base.bytes.isEmpty() ? QStringList() : todo_files::decodeTags(base.bytes);
    QStringList outside = todo_files::decodeTags(theirs);
    return [this, before = std::move(before), outside = std::move(outside)] {
        return takeOutsideTags(before, outside);
    };
}

bool TodoProvider::takeOutsideTodos(const QList<Todo> &base, const QList<Todo> &theirs)
{
    three_way_merge::Merged<Todo> merged
        = three_way_merge::merge(base, m_todos, theirs, [](const Todo &todo) { return todo.id; });
    if (merged.records != m_todos) {
        const qsizetype replaced = onlyReplacedPosition(m_todos, merged.records);
        m_todos = std::move(merged.records);
        m_idPositions = IdPositions(m_todos);
        announce(TodosChange, replaced);
    }
    if (m_todos == theirs)
        m_todosFile.setKnownTag(m_todosRevision);
    else
        saveTodos();
    return merged.conflict;
}

bool TodoProvider::takeOutsideTags(const QStringList &base, const QStringList &theirs)
{
    // A tag is its own id: both sides can add or remove one, never change it.
    three_way_merge::Merged<QString> merged
        = three_way_merge::merge(base, m_savedTags, theirs, [](const QString &tag) { return tag; });
    if (merged.records != m_savedTags) {
        m_savedTags = std::move(merged.records);
        announce(TagsChange);
    }
    if (m_savedTags != theirs)
        saveTags();
    return merged.conflict;
}

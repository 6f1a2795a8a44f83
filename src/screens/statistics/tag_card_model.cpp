/*
 * Presents tag statistics as one flat list model in which each card's header row is followed,
 * while the card is open, by one entry row per to-do under it. refresh re-reads the to-dos and tag
 * statistics from the store, indexes each tag's to-dos and the untagged ones by position in
 * m_todos, forgets open cards whose tag is gone, and rebuilds every row. toggle opens or closes a
 * single card in place. m_rows is changed only through its sync, update, insert and remove calls,
 * each given the model.
 */
#include "tag_card_model.h"

#include "models/shown_text.h"
#include "providers/todo_provider.h"
#include "screens/statistics/rules/statistics_texts.h"

// data answers KindRole with int(row.kind), so the row kinds must match the model's public enum
// values.
static_assert(int(TagCardRow::Kind::tag) == TagCardModel::TagHeader);
static_assert(int(TagCardRow::Kind::untagged) == TagCardModel::UntaggedHeader);
static_assert(int(TagCardRow::Kind::entry) == TagCardModel::Entry);

namespace {

const QString kUntaggedKey = QStringLiteral("untagged");

// The prefix keeps a tag named "untagged" ("tag:untagged") apart from the untagged card's key.
QString cardKeyOf(const QString &tag)
{
    return QStringLiteral("tag:") + tag;
}

} // namespace

TagCardModel::TagCardModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// The cards show the list and the saved tags; the tick of a focus session, the selected day and
// today change none of it.
void TagCardModel::followStore(TodoProvider &store)
{
    connect(&store, &TodoProvider::todosChanged, this, &TagCardModel::refresh);
    connect(&store, &TodoProvider::tagsChanged, this, &TagCardModel::refresh);
}

void TagCardModel::refresh()
{
    const bool wasEmpty = isEmpty();
    m_todos = m_store ? m_store->todos() : QList<Todo> {};
    m_tags = m_store ? m_store->getTagStatistics() : QList<TagStatistics> {};
    m_todosByTag.clear();
    m_untagged.clear();
    m_untaggedSeconds = 0;
    // Each to-do is stored as an index into m_todos, so the entries built later read from the same
    // list snapshot.
    for (qsizetype t = 0; t < m_todos.size(); ++t) {
        const QStringList &tags = m_todos.at(t).tags;
        if (tags.isEmpty()) {
            m_untagged.append(t);
            m_untaggedSeconds += m_todos.at(t).totalFocusedSeconds;
        }
        for (qsizetype i = 0; i < tags.size(); ++i) {
            // A tag given twice on one to-do lists the to-do once.
            if (tags.indexOf(tags.at(i)) == i)
                m_todosByTag[tags.at(i)].append(t);
        }
    }
    // A card whose tag is gone is forgotten, so it does not open by itself should the tag
    // come back.
    QSet<QString> present;
    for (const TagStatistics &tag : std::as_const(m_tags))
        present.insert(tag.tag);
    m_openTags.intersect(present);
    // The untagged card closes once no untagged to-do is left.
    m_untaggedOpen = m_untaggedOpen && !m_untagged.isEmpty();

    rebuildRows();
    // isEmptyChanged is emitted only when the emptiness actually flips.
    if (isEmpty() != wasEmpty)
        Q_EMIT isEmptyChanged();
}

QList<TagCardRow> TagCardModel::entriesOf(const TagCardRow &header) const
{
    // A tag with no to-dos recorded gives an empty list, so its card opens with no entries.
    const QList<qsizetype> todoIndexes
        = header.kind == TagCardRow::Kind::untagged ? m_untagged : m_todosByTag.value(header.tag);
    QList<TagCardRow> entries;
    entries.reserve(todoIndexes.size());
    for (const qsizetype t : todoIndexes) {
        TagCardRow entry;
        entry.kind = TagCardRow::Kind::entry;
        // A to-do listed under several tags gets a different key in each card, because the card
        // key leads the entry key.
        entry.key = header.key + QLatin1Char('\n') + m_todos.at(t).id;
        entry.tag = header.tag;
        entry.todo = m_todos.at(t);
        entries.append(std::move(entry));
    }
    if (!entries.isEmpty())
        entries.last().lastInCard = true;
    return entries;
}

// Tag cards follow the order of m_tags, and the untagged card comes last and only when untagged
// to-dos exist. A header is last in its card when it is closed or has no entries.
void TagCardModel::rebuildRows()
{
    QList<TagCardRow> rows;
    const auto appendCard = [this, &rows](TagCardRow header, bool expanded) {
        const QList<TagCardRow> entries = expanded ? entriesOf(header) : QList<TagCardRow> {};
        header.expanded = expanded;
        header.lastInCard = entries.isEmpty();
        rows.append(header);
        rows.append(entries);
    };
    for (const TagStatistics &stats : std::as_const(m_tags)) {
        TagCardRow header;
        header.kind = TagCardRow::Kind::tag;
        header.key = cardKeyOf(stats.tag);
        header.tag = stats.tag;
        header.stats = stats;
        appendCard(header, m_openTags.contains(stats.tag));
    }
    if (!m_untagged.isEmpty()) {
        TagCardRow header;
        header.kind = TagCardRow::Kind::untagged;
        header.key = kUntaggedKey;
        // The untagged card carries only a task count and focus time; its completed count keeps
        // the value the row was built with.
        header.stats.totalTasks = int(m_untagged.size());
        header.stats.totalFocusedSeconds = m_untaggedSeconds;
        appendCard(header, m_untaggedOpen);
    }
    m_rows.sync(*this, std::move(rows));
}

void TagCardModel::toggle(int row)
{
    // Row numbers out of range and entry rows are ignored; only headers toggle.
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).kind == TagCardRow::Kind::entry)
        return;
    // Opening inserts the card's rows right after its head and closing removes them; nothing
    // else of the list is looked at, however long it is.
    TagCardRow header = m_rows.at(row);
    const bool expanded = !header.expanded;
    if (header.kind == TagCardRow::Kind::untagged)
        m_untaggedOpen = expanded;
    else if (expanded)
        m_openTags.insert(header.tag);
    else
        m_openTags.remove(header.tag);
    if (expanded) {
        QList<TagCardRow> entries = entriesOf(header);
        header.expanded = true;
        header.lastInCard = entries.isEmpty();
        m_rows.update(*this, row, header);
        m_rows.insert(*this, row + 1, std::move(entries));
    } else {
        // Closing removes the run of entry rows after the header: a header at 3 with entries at
        // 4–6 and the next header at 7 gives end 7, removing 3 rows from 4.
        qsizetype end = row + 1;
        while (end < m_rows.size() && m_rows.at(end).kind == TagCardRow::Kind::entry)
            ++end;
        m_rows.remove(*this, row + 1, end - row - 1);
        header.expanded = false;
        header.lastInCard = true;
        m_rows.update(*this, row, header);
    }
}

int TagCardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TagCardModel::data(const QModelIndex &index, int role) const
{
    // Roles outside a row's kind still answer, reading the fields that row was built without.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TagCardRow &row = m_rows.at(index.row());
    const Todo &todo = row.todo;
    switch (role) {
    case KindRole:
        return int(row.kind);
    case TagRole:
        return shown_text::bounded(row.tag);
    case ExpandedRole:
        return row.expanded;
    case LastInCardRole:
        return row.lastInCard;
    case SummaryTextRole:
        return statistics::tagSummaryText(row.stats.totalTasks, row.stats.totalFocusedSeconds);
    case ProgressRole:
        return statistics::tagCompletionFraction(row.stats);
    case ProgressTextRole:
        return statistics::tagProgressText(row.stats);
    case TotalTasksRole:
        return row.stats.totalTasks;
    case CompletedTasksRole:
        return row.stats.completedTasks;
    case DurationTextRole:
        return statistics::formatDuration(row.stats.totalFocusedSeconds);
    case TodoIdRole:
        return todo.id;
    // The display role gives the same text as the title role.
    case Qt::DisplayRole:
    case TitleRole:
        return shown_text::bounded(todo.title);
    case ColorRole:
        return statistics::colorText(todo.color());
    case DoneRole:
        // Done can differ from struck: a repeating to-do completed on some day but not completed
        // now shows as done without being struck through.
        return statistics::isTagCardEntryDone(todo);
    case StruckRole:
        return todo.isCompleted;
    case RepeatsRole:
        return todo.repeatRule != RepeatRule::none;
    case RepeatCountTextRole:
        return statistics::repeatCountText(todo);
    case FocusTextRole:
        return statistics::formatDuration(todo.totalFocusedSeconds);
    case CompletionTextRole:
        // An entry with no completion text gets an empty string rather than an invalid value.
        return statistics::tagCardCompletionText(todo).value_or(QString());
    default:
        return {};
    }
}

QHash<int, QByteArray> TagCardModel::roleNames() const
{
    return {
        { KindRole, "kind" },
        { TagRole, "tag" },
        { ExpandedRole, "expanded" },
        { LastInCardRole, "lastInCard" },
        { SummaryTextRole, "summaryText" },
        { ProgressRole, "progress" },
        { ProgressTextRole, "progressText" },
        { TotalTasksRole, "totalTasks" },
        { CompletedTasksRole, "completedTasks" },
        { DurationTextRole, "durationText" },
        { TodoIdRole, "todoId" },
        { TitleRole, "title" },
        { ColorRole, "todoColor" },
        { DoneRole, "done" },
        { StruckRole, "struck" },
        { RepeatsRole, "repeats" },
        { RepeatCountTextRole, "repeatCountText" },
        { FocusTextRole, "focusText" },
        { CompletionTextRole, "completionText" },
    };
}

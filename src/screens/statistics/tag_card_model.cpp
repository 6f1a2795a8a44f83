#include "tag_card_model.h"

#include "providers/todo_provider.h"
#include "screens/statistics/rules/statistics_texts.h"

static_assert(int(TagCardRow::Kind::tag) == TagCardModel::TagHeader);
static_assert(int(TagCardRow::Kind::untagged) == TagCardModel::UntaggedHeader);
static_assert(int(TagCardRow::Kind::entry) == TagCardModel::Entry);

namespace {

const QString kUntaggedKey = QStringLiteral("untagged");

QString cardKeyOf(const QString &tag)
{
    return QStringLiteral("tag:") + tag;
}

} // namespace

TagCardModel::TagCardModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TagCardModel::componentComplete()
{
    m_complete = true;
    refresh();
}

void TagCardModel::setStore(TodoProvider *store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    // The cards show the list and the saved tags; the tick of a focus session, the selected
    // day and today change none of it.
    if (m_store) {
        connect(m_store, &TodoProvider::todosChanged, this, &TagCardModel::refresh);
        connect(m_store, &TodoProvider::tagsChanged, this, &TagCardModel::refresh);
    }
    Q_EMIT storeChanged();
    if (m_complete)
        refresh();
}

void TagCardModel::refresh()
{
    const bool wasEmpty = isEmpty();
    m_todos = m_store ? m_store->todos() : QList<Todo> {};
    m_tags = m_store ? m_store->getTagStatistics() : QList<TagStatistics> {};
    m_todosByTag.clear();
    m_untagged.clear();
    m_untaggedSeconds = 0;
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
    m_untaggedOpen = m_untaggedOpen && !m_untagged.isEmpty();

    rebuildRows();
    if (isEmpty() != wasEmpty)
        Q_EMIT isEmptyChanged();
}

void TagCardModel::appendEntries(QList<TagCardRow> &rows, const QString &cardKey,
    const QString &tag, const QList<qsizetype> &todoIndexes) const
{
    for (const qsizetype t : todoIndexes) {
        TagCardRow entry;
        entry.kind = TagCardRow::Kind::entry;
        entry.key = cardKey + QLatin1Char('\n') + m_todos.at(t).id;
        entry.tag = tag;
        entry.todo = m_todos.at(t);
        rows.append(std::move(entry));
    }
    if (!todoIndexes.isEmpty())
        rows.last().lastInCard = true;
}

void TagCardModel::rebuildRows()
{
    QList<TagCardRow> rows;
    for (const TagStatistics &stats : std::as_const(m_tags)) {
        const QList<qsizetype> todoIndexes = m_todosByTag.value(stats.tag);
        TagCardRow header;
        header.kind = TagCardRow::Kind::tag;
        header.key = cardKeyOf(stats.tag);
        header.tag = stats.tag;
        header.expanded = m_openTags.contains(stats.tag);
        header.lastInCard = !header.expanded || todoIndexes.isEmpty();
        header.stats = stats;
        rows.append(header);
        if (header.expanded)
            appendEntries(rows, header.key, stats.tag, todoIndexes);
    }
    if (!m_untagged.isEmpty()) {
        TagCardRow header;
        header.kind = TagCardRow::Kind::untagged;
        header.key = kUntaggedKey;
        header.expanded = m_untaggedOpen;
        header.lastInCard = !m_untaggedOpen;
        header.stats.totalTasks = int(m_untagged.size());
        header.stats.totalFocusedSeconds = m_untaggedSeconds;
        rows.append(header);
        if (m_untaggedOpen)
            appendEntries(rows, kUntaggedKey, {}, m_untagged);
    }
    m_rows.sync(*this, std::move(rows));
}

void TagCardModel::toggle(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const TagCardRow &header = m_rows.at(row);
    switch (header.kind) {
    case TagCardRow::Kind::tag:
        if (header.expanded)
            m_openTags.remove(header.tag);
        else
            m_openTags.insert(header.tag);
        break;
    case TagCardRow::Kind::untagged:
        m_untaggedOpen = !m_untaggedOpen;
        break;
    case TagCardRow::Kind::entry:
        return;
    }
    rebuildRows();
}

int TagCardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TagCardModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TagCardRow &row = m_rows.at(index.row());
    const Todo &todo = row.todo;
    switch (role) {
    case KindRole:
        return int(row.kind);
    case TagRole:
        return row.tag;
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
    case Qt::DisplayRole:
    case TitleRole:
        return todo.title;
    case ColorRole:
        return statistics::colorText(todo.color());
    case DoneRole:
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

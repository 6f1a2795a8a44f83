#pragma once

#include "models/keyed_rows.h"
#include "models/todo.h"
#include "widgets/store_link.h"

#include "models/statistics.h"
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <QSet>
#include <QStringList>

class TodoProvider;

struct TagCardRow
{
    enum class Kind { tag, untagged, entry };

    Kind kind = Kind::tag;
    QString key;
    // The card's tag; empty on the untagged card and its entries.
    QString tag;
    bool expanded = false;
    bool lastInCard = false;
    // The card's totals; the untagged card fills only the task count and the focus time.
    TagStatistics stats;
    // The to-do of an entry.
    Todo todo;

    friend bool operator==(const TagCardRow &, const TagCardRow &) = default;
};

// The tags tab as one flat list: a header row per tag card, then the "未分类" card when any
// to-do has no tag; an open card is followed by one row per to-do it holds. Opening a card
// inserts its rows and closing it removes them. Open cards are remembered by their tag, so a
// card stays open when the list changes or another tag sorts in before it.
class TagCardModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    // No tag and no untagged to-do: the tab has nothing to show.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    enum RowKind { TagHeader, UntaggedHeader, Entry };
    Q_ENUM(RowKind)

    enum Role {
        KindRole = Qt::UserRole + 1,
        TagRole,
        ExpandedRole,
        LastInCardRole,
        SummaryTextRole,
        ProgressRole,
        ProgressTextRole,
        TotalTasksRole,
        CompletedTasksRole,
        DurationTextRole,
        TodoIdRole,
        TitleRole,
        ColorRole,
        DoneRole,
        StruckRole,
        RepeatsRole,
        RepeatCountTextRole,
        FocusTextRole,
        CompletionTextRole,
    };
    Q_ENUM(Role)

    explicit TagCardModel(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }
    bool isEmpty() const { return m_tags.isEmpty() && m_untagged.isEmpty(); }

    // Opens or closes the card whose header is at `row`; any other row does nothing.
    Q_INVOKABLE void toggle(int row);

Q_SIGNALS:
    void storeChanged();
    void isEmptyChanged();

private:
    void followStore(TodoProvider &store);
    friend class KeyedRows<TagCardRow>;

    void refresh();
    void rebuildRows();
    // The rows of the to-dos under a card's head, as an open card shows them.
    QList<TagCardRow> entriesOf(const TagCardRow &header) const;

    StoreLink<TagCardModel, TodoProvider> m_store { this,
        { .announce = &TagCardModel::storeChanged,
            .follow = &TagCardModel::followStore,
            .resync = &TagCardModel::refresh } };
    KeyedRows<TagCardRow> m_rows;
    // What the rows are built from, kept so that opening a card needs no new pass.
    QList<Todo> m_todos;
    QList<TagStatistics> m_tags;
    QHash<QString, QList<qsizetype>> m_todosByTag;
    QList<qsizetype> m_untagged;
    qint64 m_untaggedSeconds = 0;
    QSet<QString> m_openTags;
    bool m_untaggedOpen = false;
};

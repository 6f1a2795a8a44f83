#pragma once

#include "models/todo_search.h"
#include "providers/todo_provider.h"
#include "widgets/store_link.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The search page's results for what is typed: one row per matching to-do, newest day first;
// the first row of each day carries the day's heading. Follows the store's changes while the
// page is open.
class SearchResultsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // False while nothing but blanks is typed, when the page explains what it searches.
    Q_PROPERTY(bool hasQuery READ hasQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        NotesRole,
        // "#{tag}" for each tag, in the to-do's order.
        TagsTextRole,
        ColorRole,
        DayRole,
        DayHeadingRole,
        // The first row of its day, which carries the day's heading.
        StartsDayRole,
        // A RepeatRule; the page names it.
        RepeatRuleRole,
    };
    Q_ENUM(Role)

    explicit SearchResultsModel(QObject *parent = nullptr);

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    bool hasQuery() const { return !todo_search::foldedQuery(m_query).isEmpty(); }
    int count() const { return int(m_rows.size()); }

    // The day that choosing a found to-do selects: its next day from today on.
    Q_INVOKABLE QDate dayToOpen(const QString &todoId) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void storeChanged();
    void queryChanged();
    void countChanged();

private:
    void followStore(TodoProvider &store);
    void search();
    // Rows point into the store's list, which search() follows as it changes.
    const Todo &todoAt(int row) const { return m_store->todos().at(m_rows.at(row).index); }

    StoreLink<SearchResultsModel, TodoProvider> m_store { this,
        { .announce = &SearchResultsModel::storeChanged,
            .follow = &SearchResultsModel::followStore,
            .resync = &SearchResultsModel::search } };
    QString m_query;
    todo_search::Index m_index;
    // The store's list version the index was made from.
    quint64 m_indexRevision = 0;
    bool m_hasIndex = false;
    QList<todo_search::Hit> m_rows;
};

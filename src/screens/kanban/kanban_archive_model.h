#pragma once

#include "models/keyed_rows.h"
#include "rules/task_rows.h"
#include "widgets/store_link.h"

#include <QAbstractListModel>
#include <QColor>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class KanbanProvider;

// The archive panel: the archived tasks, newest first, and what its buttons ask of the store.
// Rows follow the store by id and are refreshed when anything they show changed: a label
// renamed or recoloured, the column they came from renamed, or the day moving on.
class KanbanArchiveModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(KanbanProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    // What the label chips' tints are drawn over.
    Q_PROPERTY(QColor surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        TaskIdRole = Qt::UserRole + 1,
        TitleRole,
        DescriptionRole,
        PriorityRole,
        ColumnTextRole,
        ArchivedTextRole,
        LabelsRole,
    };
    Q_ENUM(Role)

    explicit KanbanArchiveModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    KanbanProvider *store() const { return m_store; }
    void setStore(KanbanProvider *store) { m_store.set(store); }
    QColor surface() const { return m_surface; }
    void setSurface(const QColor &surface);
    int count() const { return int(m_rows.size()); }

    // Restores the task and returns the message that says so; empty when it is gone.
    Q_INVOKABLE QString restore(const QString &taskId);
    Q_INVOKABLE QString deleteQuestion(const QString &taskId) const;

Q_SIGNALS:
    void storeChanged();
    void surfaceChanged();
    void countChanged();

private:
    void followStore(KanbanProvider &store);
    friend class KeyedRows<task_rows::ArchivedRow>;

    void sync();
    std::optional<QString> titleOf(const QString &taskId) const;

    StoreLink<KanbanArchiveModel, KanbanProvider> m_store { this,
        { .announce = &KanbanArchiveModel::storeChanged,
            .follow = &KanbanArchiveModel::followStore,
            .resync = &KanbanArchiveModel::sync } };
    QColor m_surface = Qt::white;
    KeyedRows<task_rows::ArchivedRow> m_rows;
};

/*
 * Declares the label list model: its QML roles, the store link that drives it, and the keyed rows
 * it keeps. The link is given this class's storeChanged, followStore and sync. Setting `store` and
 * completing the component both go through that link.
 */
#pragma once

#include "models/kanban.h"
#include "models/keyed_rows.h"
#include "widgets/store_link.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class KanbanProvider;

// The label manager: the board's labels in stored order, followed by id, and its delete step.
class KanbanLabelModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(KanbanProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        // Custom roles start above Qt::UserRole so they never clash with Qt's built-in roles.
        // NameRole is UserRole + 2 and LabelColorRole is UserRole + 3.
        LabelIdRole = Qt::UserRole + 1,
        NameRole,
        LabelColorRole,
    };
    // Registers the role enum with the meta-object system, so QML can read the role values by
    // name.
    Q_ENUM(Role)

    explicit KanbanLabelModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override { }
    // QML completes the component only after it has set every property, the required store
    // included. The link is told at that point.
    void componentComplete() override { m_store.complete(); }

    KanbanProvider *store() const { return m_store; }
    // Goes through the link rather than a plain pointer, so that announcing and following stay
    // with StoreLink.
    void setStore(KanbanProvider *store) { m_store.set(store); }
    int count() const { return int(m_rows.size()); }

    // Callable from QML; returns the text shown before a label is deleted.
    Q_INVOKABLE QString deleteQuestion(const QString &labelId) const;

Q_SIGNALS:
    void storeChanged();
    void countChanged();

private:
    void followStore(KanbanProvider &store);
    // One shown label: its id, which the rows are keyed by, the bounded name, and the packed ARGB
    // colour.
    struct Row
    {
        QString key;
        QString name;
        ColorValue color = 0;

        // Defaulted equality compares key, name and colour, so two rows are equal only when
        // everything the model shows matches.
        friend bool operator==(const Row &, const Row &) = default;
    };
    // Row is private and sync hands the container `*this`, so the container is given access to the
    // model's private and protected members.
    friend class KeyedRows<Row>;

    void sync();

    // The link announces storeChanged, calls followStore on a store and sync to resync.
    StoreLink<KanbanLabelModel, KanbanProvider> m_store { this,
        { .announce = &KanbanLabelModel::storeChanged,
            .follow = &KanbanLabelModel::followStore,
            .resync = &KanbanLabelModel::sync } };
    KeyedRows<Row> m_rows;
};

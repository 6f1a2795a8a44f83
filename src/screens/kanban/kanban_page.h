#pragma once

#include "widgets/store_link.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ColorChooserModel;
class KanbanProvider;

// The board page's own state and steps: the board's background, the background picker, and
// what a drop and adding a column ask of the store, with the question before a column is
// deleted.
class KanbanPage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(KanbanProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(bool hasBackgroundColor READ hasBackgroundColor NOTIFY backgroundChanged)
    // "#AARRGGBB", which QML reads as a colour.
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY backgroundChanged)
    Q_PROPERTY(bool backgroundIsDark READ backgroundIsDark NOTIFY backgroundChanged)
    Q_PROPERTY(ColorChooserModel *backgroundChooser READ backgroundChooser CONSTANT)

public:
    explicit KanbanPage(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    KanbanProvider *store() const { return m_store; }
    void setStore(KanbanProvider *store) { m_store.set(store); }
    bool hasBackgroundColor() const { return m_background.has_value(); }
    QString backgroundColor() const;
    bool backgroundIsDark() const;
    ColorChooserModel *backgroundChooser() const { return m_backgroundChooser; }

    Q_INVOKABLE void loadBoard();
    // False, adding nothing, when the name is blank.
    Q_INVOKABLE bool addColumn(const QString &typedName);
    // Starts the background picker on the board's colour as it is now.
    Q_INVOKABLE void openBackgroundPicker();
    Q_INVOKABLE void chooseBackground(int swatch);
    // Each returns whether the store was asked to move anything.
    Q_INVOKABLE bool dropColumn(const QString &columnId, int gap);
    Q_INVOKABLE bool dropTask(const QString &taskId, const QString &targetColumnId, int gap);
    // Whether a drop on the gap would move anything: the gaps beside the dragged item would not,
    // so they do not light up.
    Q_INVOKABLE bool columnDropMoves(const QString &columnId, int gap) const;
    Q_INVOKABLE bool taskDropMoves(
        const QString &taskId, const QString &targetColumnId, int gap) const;
    Q_INVOKABLE QString deleteQuestion(const QString &columnId) const;
    // Where a view scrolls to in one step of a drag that hangs near one of its ends.
    Q_INVOKABLE double edgeScroll(double pointer, double viewLength, double position,
        double minPosition, double maxPosition) const;

    // A bottom panel dragged by its grab bar: its height `dy` pixels down from `startHeight`,
    // kept between the two fractions of `available`, and whether a release there closes it.
    Q_INVOKABLE double sheetHeight(double startHeight, double dy, double available,
        double minFraction, double maxFraction) const;
    Q_INVOKABLE bool sheetClosesOnRelease(
        double startHeight, double dy, double available, double minFraction) const;

Q_SIGNALS:
    void storeChanged();
    void backgroundChanged();

private:
    void followStore(KanbanProvider &store);
    void followBackground();

    StoreLink<KanbanPage, KanbanProvider> m_store { this,
        { .announce = &KanbanPage::storeChanged,
            .follow = &KanbanPage::followStore,
            .resync = &KanbanPage::followBackground } };
    std::optional<quint32> m_background;
    ColorChooserModel *m_backgroundChooser;
};

#pragma once

#include "screens/home/rules/date_strip.h"
#include "widgets/store_link.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class TodoProvider;

// The cell states of the date strip, as QML enums: DateStrip.Selected, DateStrip.Today …
namespace DateStripForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(date_strip)
QML_NAMED_ELEMENT(DateStrip)
} // namespace DateStripForeign

// The home screen's strip of 365 days around today, and of the selected day when it lies
// outside them, with the selected day's header and the scroll position that centres the
// selected day. Follows the selected day of the to-do store that the page hands it.
class DateStripModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(QString headerText READ headerText NOTIFY selectionChanged)
    Q_PROPERTY(bool showsTodayPill READ showsTodayPill NOTIFY selectionChanged)
    Q_PROPERTY(int cellExtent READ cellExtent CONSTANT)
    // The width of the view that shows the strip, which is also the window's; 0 before the
    // view is laid out.
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY viewWidthChanged)

public:
    enum Role {
        WeekdayTextRole = Qt::UserRole + 1,
        DayNumberTextRole,
        CellStateRole, // a date_strip::CellState
        WeekendRole,
    };
    Q_ENUM(Role)

    explicit DateStripModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }

    QString headerText() const;
    bool showsTodayPill() const;
    int cellExtent() const { return date_strip::kCellExtent; }

    double viewWidth() const { return m_viewWidth; }
    void setViewWidth(double width);

    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void selectToday();
    // The day `days` calendar days after the selected one (before it when negative).
    Q_INVOKABLE void selectDaysAway(int days);
    Q_INVOKABLE void setUserScrolling(bool scrolling);

Q_SIGNALS:
    void storeChanged();
    void selectionChanged();
    void viewWidthChanged();
    // Where the view should scroll to centre the selected day; asked for once the view has
    // shown the change that moved it.
    void scrollRequested(double offset, bool animate);

private:
    void followStore(TodoProvider &store);
    void follow();
    void moveOutsideCell(QDate today, QDate selected);
    void rebuild();
    void emitCellChanged(QDate day);
    void announceSelection();
    void scheduleScroll();
    void scrollToSelectedDate();
    QDate clockToday() const;

    StoreLink<DateStripModel, TodoProvider> m_store { this,
        { .announce = &DateStripModel::storeChanged,
            .follow = &DateStripModel::followStore,
            .resync = &DateStripModel::rebuild } };
    QDate m_today;
    QDate m_selected;
    double m_viewWidth = 0;
    bool m_scrollPending = false;
    date_strip::StripScroller m_scroller;
};

#pragma once

#include "screens/calendar/rules/calendar_month_cells.h"
#include "screens/calendar/rules/calendar_position.h"
#include "screens/calendar/rules/calendar_week_columns.h"
#include "widgets/store_link.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

class TodoProvider;

// What the calendar page shows: its position (view, month, week), the title, and the month's
// cells and the week's columns as list models kept up to date in place. It follows only the
// to-do list and the change of day; the focus countdown and the selected day change nothing
// it shows.
class CalendarPage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(bool weekView READ isWeekView NOTIFY positionChanged)
    Q_PROPERTY(QString title READ title NOTIFY positionChanged)
    Q_PROPERTY(CalendarMonthCells *monthCells READ monthCells CONSTANT)
    Q_PROPERTY(CalendarWeekColumns *weekColumns READ weekColumns CONSTANT)

public:
    explicit CalendarPage(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }

    bool isWeekView() const;
    QString title() const;
    CalendarMonthCells *monthCells() const { return m_monthCells; }
    CalendarWeekColumns *weekColumns() const { return m_weekColumns; }

    // `steps` months or weeks, by the view shown: on when positive, back when negative.
    Q_INVOKABLE void page(int steps);
    Q_INVOKABLE void toggleView();
    Q_INVOKABLE void goToToday();
    // Makes the day of a month cell or a week column the store's selected day.
    Q_INVOKABLE void pickMonthCell(int row);
    Q_INVOKABLE void pickWeekColumn(int row);

Q_SIGNALS:
    void storeChanged();
    void positionChanged();

private:
    void followStore(TodoProvider &store);
    void start();
    void followTodos();
    void followDay();
    void showMonth();
    void showWeek();
    QDate today() const;

    StoreLink<CalendarPage, TodoProvider> m_store { this,
        { .announce = &CalendarPage::storeChanged,
            .follow = &CalendarPage::followStore,
            .resync = &CalendarPage::start } };
    std::optional<calendar::CalendarPosition> m_position;
    quint64 m_todosRevision = 0;
    QDate m_today;
    CalendarMonthCells *m_monthCells;
    CalendarWeekColumns *m_weekColumns;
};

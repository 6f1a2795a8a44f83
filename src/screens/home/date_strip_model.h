#pragma once

#include "screens/home/rules/date_strip.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class TodoProvider;

// The home screen's strip of 365 days around today, with the selected day's header and the
// scroll position that centres the selected day. Follows the selected day of the to-do store
// that the page hands it.
class DateStripModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(QString headerText READ headerText NOTIFY selectionChanged)
    Q_PROPERTY(bool showsTodayPill READ showsTodayPill NOTIFY selectionChanged)
    Q_PROPERTY(QString todayPillText READ todayPillText CONSTANT)
    Q_PROPERTY(int cellExtent READ cellExtent CONSTANT)

public:
    enum Role {
        WeekdayTextRole = Qt::UserRole + 1,
        DayNumberTextRole,
        SelectedRole,
        FillTopRole,
        FillBottomRole,
        BorderColorRole,
        BorderWidthRole,
        ShadowRole,
        WeekdayColorRole,
        NumberColorRole,
    };
    Q_ENUM(Role)

    explicit DateStripModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override { }
    void componentComplete() override;

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store);

    QString headerText() const;
    bool showsTodayPill() const;
    QString todayPillText() const { return date_strip::todayPillText(); }
    int cellExtent() const { return date_strip::kCellExtent; }

    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void selectToday();
    Q_INVOKABLE void setUserScrolling(bool scrolling);
    // {offset, animate} to centre the selected day, or null when the strip should stay where
    // it is. A negative `maxScrollOffset` means the strip has not been laid out yet.
    Q_INVOKABLE QVariant scrollTarget(double windowWidth, double maxScrollOffset);

Q_SIGNALS:
    void storeChanged();
    void selectionChanged();

private:
    void follow();
    void rebuild();
    void emitLookChanged(QDate day);
    QDate clockToday() const;

    TodoProvider *m_store = nullptr;
    bool m_complete = false;
    QDate m_today;
    QDate m_selected;
    date_strip::StripScroller m_scroller;
};

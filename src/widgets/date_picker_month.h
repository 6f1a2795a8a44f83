#pragma once

#include "models/date_range_pick.h"

#include <QAbstractListModel>
#include <QDate>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The month a date picker shows: a grid of six weeks starting on Monday, with the days
// outside [first, last] not selectable. Dates cross into QML as yyyy-MM-dd texts. The grid
// always has the same cells, so turning the month updates them in place.
class DatePickerMonth : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString first READ first WRITE setFirst NOTIFY boundsChanged)
    Q_PROPERTY(QString last READ last WRITE setLast NOTIFY boundsChanged)
    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectedChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels CONSTANT)
    Q_PROPERTY(bool hasPreviousMonth READ hasPreviousMonth NOTIFY monthChanged)
    Q_PROPERTY(bool hasNextMonth READ hasNextMonth NOTIFY monthChanged)
    // A span of days marked on the grid, as yyyy-MM-dd; an empty end marks the start alone.
    Q_PROPERTY(QString rangeStart READ rangeStart WRITE setRangeStart NOTIFY rangeChanged)
    Q_PROPERTY(QString rangeEnd READ rangeEnd WRITE setRangeEnd NOTIFY rangeChanged)

public:
    static constexpr int kCellCount = 42;

    enum Role {
        DayRole = Qt::UserRole + 1, // 0 for a cell outside the month
        DateRole,
        SelectableRole,
        SelectedRole,
        InRangeRole,
        RangeStartRole,
        RangeEndRole,
    };
    Q_ENUM(Role)

    explicit DatePickerMonth(QObject *parent = nullptr);

    QString first() const;
    void setFirst(const QString &isoDate);
    QString last() const;
    void setLast(const QString &isoDate);
    QString selected() const;
    QString selectedText() const;
    QString monthTitle() const;
    QStringList weekdayLabels() const;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool hasPreviousMonth() const;
    bool hasNextMonth() const;
    QString rangeStart() const;
    void setRangeStart(const QString &isoDate);
    QString rangeEnd() const;
    void setRangeEnd(const QString &isoDate);

    // Selects the day, moved into the bounds, and shows its month.
    Q_INVOKABLE void openAt(const QString &isoDate);
    // Ignores a day outside the bounds.
    Q_INVOKABLE void select(const QString &isoDate);
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();

Q_SIGNALS:
    void boundsChanged();
    void selectedChanged();
    void monthChanged();
    void rangeChanged();

private:
    bool isSelectable(QDate day) const;
    QDate dayOfCell(int row) const;
    void refreshCells();
    void showMonthOf(QDate day);

    QDate m_first { 2000, 1, 1 };
    QDate m_last { 2100, 1, 1 };
    QDate m_selected;
    QDate m_monthStart;
    DateRangePick m_range;
};

#pragma once

#include "models/statistics.h"
#include "models/time_range.h"
#include "screens/statistics/rules/chart_figures.h"
#include "widgets/store_link.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class TodoProvider;

// What the statistics page shows above its lists: the totals of all to-dos, the selected
// range with its totals and both charts. The range lives as long as the page; a change of the
// to-do list or of the day recomputes the figures and keeps it.
class StatisticsView : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)

    Q_PROPERTY(int totalCount READ totalCount NOTIFY overviewChanged)
    Q_PROPERTY(int completedTotal READ completedTotal NOTIFY overviewChanged)
    Q_PROPERTY(QString focusTotalText READ focusTotalText NOTIFY overviewChanged)

    Q_PROPERTY(Range selectedRange READ selectedRange NOTIFY rangeChanged)
    // The custom span as the summary titles it and as its chip reads while it is selected.
    Q_PROPERTY(QString customRangeTitle READ customRangeTitle NOTIFY rangeChanged)
    Q_PROPERTY(QString customChipSpan READ customChipSpan NOTIFY rangeChanged)
    // The custom range and the last day it may end on, as yyyy-MM-dd.
    Q_PROPERTY(QString customStart READ customStart NOTIFY rangeChanged)
    Q_PROPERTY(QString customEnd READ customEnd NOTIFY rangeChanged)
    Q_PROPERTY(QString today READ today NOTIFY rangeFiguresChanged)

    Q_PROPERTY(int createdCount READ createdCount NOTIFY rangeFiguresChanged)
    Q_PROPERTY(int rangeCompletedCount READ rangeCompletedCount NOTIFY rangeFiguresChanged)
    Q_PROPERTY(QString rangeFocusText READ rangeFocusText NOTIFY rangeFiguresChanged)
    Q_PROPERTY(ChartFigures focusChart READ focusChart NOTIFY rangeFiguresChanged)
    Q_PROPERTY(ChartFigures completedChart READ completedChart NOTIFY rangeFiguresChanged)

public:
    enum Range { Week, Month, Year, Custom };
    Q_ENUM(Range)

    explicit StatisticsView(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }

    int totalCount() const { return m_overall.totalCount; }
    int completedTotal() const { return m_overall.completedCount; }
    QString focusTotalText() const;

    Range selectedRange() const { return Range(m_range.selectedRange); }
    QString customRangeTitle() const;
    QString customChipSpan() const;
    QString customStart() const;
    QString customEnd() const;
    QString today() const;

    int createdCount() const { return m_rangeStats.createdCount; }
    int rangeCompletedCount() const { return m_rangeStats.completedCount; }
    QString rangeFocusText() const;
    ChartFigures focusChart() const { return m_focusChart; }
    ChartFigures completedChart() const { return m_completedChart; }

    // Week, Month or Year; selecting the range already shown changes nothing. A custom range
    // comes only through setCustomRange.
    Q_INVOKABLE void selectRange(Range range);
    // The days of a confirmed custom range, as yyyy-MM-dd; a missing end makes it one day.
    Q_INVOKABLE void setCustomRange(const QString &start, const QString &end);

Q_SIGNALS:
    void storeChanged();
    void overviewChanged();
    void rangeChanged();
    void rangeFiguresChanged();

private:
    void followStore(TodoProvider &store);
    void followTodos();
    void followDay();
    void recomputeRange();

    StoreLink<StatisticsView, TodoProvider> m_store { this,
        { .announce = &StatisticsView::storeChanged,
            .follow = &StatisticsView::followStore,
            .resync = &StatisticsView::followTodos } };
    QDate m_today;
    // The day the shown range figures were computed for.
    QDate m_figuresDay;
    RangeState m_range;
    OverallTotals m_overall;
    RangeStats m_rangeStats;
    ChartFigures m_focusChart;
    ChartFigures m_completedChart;
};

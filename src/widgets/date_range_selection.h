#pragma once

#include "models/date_range_pick.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The span a date-range picker holds while it is open, picked one click at a time (see
// DateRangePick). Dates cross into QML as yyyy-MM-dd texts.
class DateRangeSelection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString start READ start NOTIFY changed)
    // Empty while only the start is picked.
    Q_PROPERTY(QString end READ end NOTIFY changed)
    // The end, or the start alone: what confirming gives.
    Q_PROPERTY(QString lastDay READ lastDay NOTIFY changed)
    // "2025年3月1日 - 3月15日", the year of the end written only when it differs.
    Q_PROPERTY(QString spanText READ spanText NOTIFY changed)

public:
    using QObject::QObject;

    QString start() const;
    QString end() const;
    QString lastDay() const;
    QString spanText() const;

    // Shows a finished span, as the picker opens with one.
    Q_INVOKABLE void reset(const QString &start, const QString &end);
    Q_INVOKABLE void pick(const QString &day);

Q_SIGNALS:
    void changed();

private:
    void setPick(const DateRangePick &pick);

    DateRangePick m_pick;
};

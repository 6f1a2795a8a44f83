#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fixed captions of the to-do form's fields and sections, as one value for the page.
struct TodoFormLabels
{
    Q_GADGET
    QML_VALUE_TYPE(todoFormLabels)

    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString notes MEMBER notes CONSTANT)
    Q_PROPERTY(QString tags MEMBER tags CONSTANT)
    Q_PROPERTY(QString tagInputHint MEMBER tagInputHint CONSTANT)
    Q_PROPERTY(QString suggestedTags MEMBER suggestedTags CONSTANT)
    Q_PROPERTY(QString color MEMBER color CONSTANT)
    Q_PROPERTY(QString taskDate MEMBER taskDate CONSTANT)
    Q_PROPERTY(QString deadlineType MEMBER deadlineType CONSTANT)
    Q_PROPERTY(QString deadlineDate MEMBER deadlineDate CONSTANT)
    Q_PROPERTY(QString reminderTime MEMBER reminderTime CONSTANT)
    Q_PROPERTY(QString setToNow MEMBER setToNow CONSTANT)
    Q_PROPERTY(QString repeatRule MEMBER repeatRule CONSTANT)
    Q_PROPERTY(QString weekdays MEMBER weekdays CONSTANT)
    Q_PROPERTY(QString monthDay MEMBER monthDay CONSTANT)
    Q_PROPERTY(QString yearMonth MEMBER yearMonth CONSTANT)
    Q_PROPERTY(QString yearDay MEMBER yearDay CONSTANT)
    Q_PROPERTY(QString focusMinutes MEMBER focusMinutes CONSTANT)

public:
    static TodoFormLabels make();

    QString title;
    QString notes;
    QString tags;
    QString tagInputHint;
    QString suggestedTags;
    QString color;
    QString taskDate;
    QString deadlineType;
    QString deadlineDate;
    QString reminderTime;
    QString setToNow;
    QString repeatRule;
    QString weekdays;
    QString monthDay;
    QString yearMonth;
    QString yearDay;
    QString focusMinutes;
};

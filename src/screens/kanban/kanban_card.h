#pragma once

#include "rules/task_rows.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A task as its card on the board shows it, handed to QML as one value: the card in its column
// and the copy that follows a drag take it whole, so a new field is added here and on the card's
// face (KanbanCardFace) only.
struct KanbanCard
{
    Q_GADGET
    QML_VALUE_TYPE(kanbanCard)
    Q_PROPERTY(QString taskId MEMBER taskId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(int priority MEMBER priority)
    Q_PROPERTY(bool hasColor MEMBER hasColor)
    Q_PROPERTY(QColor cardColor MEMBER cardColor)
    Q_PROPERTY(bool colorIsDark MEMBER colorIsDark)
    Q_PROPERTY(QVariantList labels MEMBER labels)
    Q_PROPERTY(bool hasDueDate MEMBER hasDueDate)
    Q_PROPERTY(QString dueText MEMBER dueText)
    Q_PROPERTY(int dueState MEMBER dueState)

public:
    [[nodiscard]] static KanbanCard of(const task_rows::TaskRow &row);

    QString taskId;
    QString title;
    QString description;
    int priority = int(TaskPriority::medium);
    bool hasColor = false;
    QColor cardColor;
    bool colorIsDark = false;
    QVariantList labels;
    bool hasDueDate = false;
    QString dueText;
    int dueState = int(kanban_dates::DueState::Later);
};

#pragma once

#include "rules/kanban_dates.h"
#include "rules/label_form.h"
#include "rules/task_rows.h"

#include <QtQml/qqmlregistration.h>

// A label chip as the Kanban views hand it to QML.
struct KanbanLabelChipForeign
{
    Q_GADGET
    QML_FOREIGN(task_rows::LabelChip)
    QML_VALUE_TYPE(kanbanLabelChip)
};

// How near a due date is, as QML enums: KanbanDueState.Overdue …
namespace KanbanDueStateForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kanban_dates)
QML_NAMED_ELEMENT(KanbanDueState)
} // namespace KanbanDueStateForeign

// The label editor's slider tints, as QML enums: LabelForm.Red …
namespace LabelFormForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(label_form)
QML_NAMED_ELEMENT(LabelForm)
} // namespace LabelFormForeign

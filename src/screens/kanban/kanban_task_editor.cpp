/*
 * Holds the task dialog's form in one task_form::State and exposes it to QML as properties.
 * create, edit and copy each build a fresh state through begin(), which replaces the state,
 * restarts the colour chooser on it and emits every form signal. Edits made in the dialog change
 * m_state in place, while colour picks stay in the chooser until save() merges them into a copy of
 * the state. save() then asks the store to update or add the task. The board's labels are cached
 * in m_labels so that only real label changes rebuild the chips.
 */
#include "kanban_task_editor.h"

#include "color_chooser_model.h"
#include "providers/kanban_provider.h"
#include "rules/kanban_dates.h"
#include "rules/task_rows.h"

namespace {

// A selected label chip is filled with the label's colour at 30 %.
constexpr double kSelectedChipAlpha = 0.3;

} // namespace

KanbanTaskEditor::KanbanTaskEditor(QObject *parent)
    : QObject(parent)
    , m_chooser(new ColorChooserModel(this))
{
    // The chooser starts on the default form state, so it is usable before create, edit or copy is
    // called.
    m_chooser->start(m_state.chooser);
}

// Labels added, renamed or deleted while the dialog is open show at once.
void KanbanTaskEditor::followStore(KanbanProvider &store)
{
    // Each store change only refreshes the label list; the open form itself is not reset.
    connect(&store, &KanbanProvider::changed, this, &KanbanTaskEditor::followLabels);
}

void KanbanTaskEditor::followLabels()
{
    // Without a store the list is empty, so all chips disappear.
    QList<TaskLabel> labels = m_store ? m_store->labels() : QList<TaskLabel>();
    // A store change that leaves the labels as they were rebuilds no chips.
    if (labels == m_labels)
        return;
    m_labels = std::move(labels);
    Q_EMIT labelsChanged();
}

void KanbanTaskEditor::setSurface(const QColor &surface)
{
    if (surface == m_surface)
        return;
    m_surface = surface;
    Q_EMIT surfaceChanged();
    // Chip tints are mixed over the surface, so a new surface also changes labelChoices.
    Q_EMIT labelsChanged();
}

QString KanbanTaskEditor::taskId() const
{
    // Copy mode also carries a source task, so the id is returned only while editing. This keeps
    // copy from overwriting the original.
    return isEditing() && m_state.source ? m_state.source->id : QString();
}

QString KanbanTaskEditor::title() const
{
    // Read from the source task, so edit and copy both open pre-filled, while create opens empty.
    return m_state.source ? m_state.source->title : QString();
}

QString KanbanTaskEditor::description() const
{
    return m_state.source ? m_state.source->description : QString();
}

void KanbanTaskEditor::setPriority(int priority)
{
    // Values outside 0 to kTaskPriorityCount − 1 are ignored, and so is the current value, so no
    // needless formChanged is emitted.
    if (priority < 0 || priority >= kTaskPriorityCount || priority == int(m_state.priority))
        return;
    m_state.priority = TaskPriority(priority);
    Q_EMIT formChanged();
}

QVariantList KanbanTaskEditor::labelChoices() const
{
    QStringList ids;
    // The chips follow the store's label order, not the order in which the task picked them.
    for (const TaskLabel &label : m_labels)
        ids.append(label.id);
    QList<task_rows::LabelChip> chips = task_rows::labelChips(
        ids, task_rows::labelsById(m_labels), kSelectedChipAlpha, m_surface.rgba());
    for (task_rows::LabelChip &chip : chips)
        chip.selected = m_state.labelIds.contains(chip.labelId);
    return task_rows::chipList(chips);
}

QString KanbanTaskEditor::dueDateText() const
{
    return m_state.dueDate ? kanban_dates::dialogDueDateText(m_state.dueDate->date()) : QString();
}

QDate KanbanTaskEditor::today() const
{
    // Prefers the store's idea of today and uses the system date only when no store is linked.
    return m_store ? m_store->today() : QDate::currentDate();
}

QString KanbanTaskEditor::pickerDate() const
{
    return dateKeyOf(m_state.dueDate ? m_state.dueDate->date() : today());
}

QString KanbanTaskEditor::pickerFirst() const
{
    // The picker range depends on today and on any due date, so a due date outside the usual span
    // can still be shown.
    return dateKeyOf(task_form::pickerRange(
        today(), m_state.dueDate ? std::optional(m_state.dueDate->date()) : std::nullopt)
                         .first);
}

QString KanbanTaskEditor::pickerLast() const
{
    return dateKeyOf(task_form::pickerRange(
        today(), m_state.dueDate ? std::optional(m_state.dueDate->date()) : std::nullopt)
                         .last);
}

std::optional<KanbanTask> KanbanTaskEditor::taskOf(const QString &taskId) const
{
    if (!m_store || !m_store->board())
        return std::nullopt;
    // Searches every task on the board, archived ones included.
    for (const KanbanTask &task : m_store->board()->tasks) {
        if (task.id == taskId)
            return task;
    }
    return std::nullopt;
}

void KanbanTaskEditor::begin(task_form::State state)
{
    // The state is replaced before the chooser restarts, so the chooser reads the new state's
    // colour.
    m_state = std::move(state);
    m_chooser->start(m_state.chooser);
    Q_EMIT taskChanged();
    Q_EMIT formChanged();
    Q_EMIT labelsChanged();
}

void KanbanTaskEditor::create(const QString &columnId)
{
    begin(task_form::start(task_form::Mode::create, columnId, std::nullopt));
}

void KanbanTaskEditor::edit(const QString &columnId, const QString &taskId)
{
    const std::optional<KanbanTask> task = taskOf(taskId);
    // Whether the task was found goes in as modeOf's first (edit) argument.
    begin(task_form::start(task_form::modeOf(task.has_value(), false), columnId, task));
}

void KanbanTaskEditor::copy(const QString &columnId, const QString &taskId)
{
    const std::optional<KanbanTask> task = taskOf(taskId);
    // Whether the task was found goes in as modeOf's second (copy) argument. Its fields fill the
    // new task.
    begin(task_form::start(task_form::modeOf(false, task.has_value()), columnId, task));
}

void KanbanTaskEditor::toggleLabel(const QString &labelId)
{
    m_state.labelIds = task_form::toggleLabel(m_state.labelIds, labelId);
    Q_EMIT labelsChanged();
}

void KanbanTaskEditor::setDueDate(const QString &isoDate)
{
    // A text that is not a valid ISO date is ignored, and the due date is left as it was.
    const QDate day = QDate::fromString(isoDate, Qt::ISODate);
    if (!day.isValid())
        return;
    m_state.dueDate = LocalDateTime::midnightOf(day);
    Q_EMIT formChanged();
}

void KanbanTaskEditor::clearDueDate()
{
    // Clearing a form that has no due date emits nothing.
    if (!m_state.dueDate)
        return;
    m_state.dueDate.reset();
    Q_EMIT formChanged();
}

bool KanbanTaskEditor::save(const QString &typedTitle, const QString &typedDescription)
{
    // Works on a copy, so a failed save leaves the open form's state untouched.
    task_form::State state = m_state;
    // Colour picks live in the chooser, so they are merged in only at save time.
    state.chooser = m_chooser->state();
    if (task_form::isEditing(state.mode)) {
        const std::optional<KanbanTask> task
            = task_form::editedTask(state, typedTitle, typedDescription);
        // editedTask yields none for a blank title, and save then returns false.
        if (!task)
            return false;
        if (m_store)
            m_store->updateTask(*task);
        // True once the input is accepted, whether or not a store received it.
        return true;
    }
    const std::optional<task_form::NewTask> task
        = task_form::newTask(state, typedTitle, typedDescription);
    if (!task)
        return false;
    if (m_store) {
        m_store->addTask(task->columnId, task->title, task->description, task->priority,
            task->labelIds, task->color, task->dueDate);
    }
    return true;
}

#include "focus_page.h"

#include "providers/todo_provider.h"
#include "screens/focus/rules/focus_screen.h"

using namespace focus_screen;

FocusPage::FocusPage(QObject *parent)
    : QObject(parent)
{
}

void FocusPage::followStore(TodoProvider &store)
{
    connect(&store, &TodoProvider::focusSessionChanged, this, &FocusPage::sessionChanged);
    connect(&store, &TodoProvider::focusSessionChanged, this, &FocusPage::accumulatedChanged);
    // Pausing, resetting and ending early save the counted seconds into the to-do.
    connect(&store, &TodoProvider::todosChanged, this, &FocusPage::accumulatedChanged);
}

void FocusPage::setTodoId(const QString &id)
{
    if (m_todoId == id)
        return;
    m_todoId = id;
    Q_EMIT todoIdChanged();
    takeTodo();
}

// The page shows the to-do as it was when it opened; only its focused time is read live.
void FocusPage::takeTodo()
{
    if (!m_store.ownerComplete() || !m_store)
        return;
    const Todo *stored = storedTodo();
    m_todo = stored ? *stored : Todo {};
    m_todo.id = m_todoId;
    Q_EMIT todoChanged();
    Q_EMIT sessionChanged();
    Q_EMIT accumulatedChanged();
}

FocusSessionState FocusPage::session() const
{
    return m_store ? m_store->focusSessionState() : FocusSessionState {};
}

const Todo *FocusPage::storedTodo() const
{
    return m_store ? m_store->find(m_todoId) : nullptr;
}

QColor FocusPage::todoColor() const
{
    return QColor::fromRgba(m_todo.color());
}

QString FocusPage::finishedText() const
{
    return focus_screen::finishedText(m_todo.title);
}

int FocusPage::minutes() const
{
    return shownMinutes(session(), m_todo.focusMinutes);
}

QString FocusPage::minutesFrameText() const
{
    return focus_screen::minutesFrameText(minutes());
}

QList<int> FocusPage::presets() const
{
    return durationPresets();
}

QString FocusPage::remainingText() const
{
    return focus_screen::remainingText(session());
}

QString FocusPage::elapsedText() const
{
    return focus_screen::elapsedText(session());
}

double FocusPage::ringProgress() const
{
    return focus_screen::ringProgress(session());
}

QString FocusPage::accumulatedText() const
{
    return focus_screen::accumulatedText(m_todo, storedTodo(), session());
}

void FocusPage::openSession()
{
    if (!m_store)
        return;
    if (!m_store->isTodoFocusing(m_todoId))
        m_store->initFocusSession(m_todoId, plannedMinutes());
    // The store keeps one listener for good; once this page is gone it must do nothing.
    const QPointer<FocusPage> page(this);
    m_store->setOnFocusComplete([page](const QString &, int) {
        if (page)
            Q_EMIT page->focusCompleted();
    });
}

QString FocusPage::presetChipText(int minutes) const
{
    return focus_screen::presetChipText(minutes);
}

void FocusPage::updateCustomMinutes(int minutes)
{
    if (m_store)
        m_store->updateFocusDuration(clampFocusMinutes(minutes));
}

QString FocusPage::customMinutesText() const
{
    return focus_screen::customMinutesText(session());
}

void FocusPage::applyCustomMinutes(const QString &text)
{
    if (const std::optional<int> minutes = customMinutesEntry(text))
        updateCustomMinutes(*minutes);
}

void FocusPage::pressMainButton()
{
    if (!m_store)
        return;
    if (session().isRunning)
        m_store->pauseFocusTimer();
    else
        m_store->startFocusTimer();
}

void FocusPage::reset()
{
    if (m_store)
        m_store->resetFocusTimer();
}

QString FocusPage::earlyEndElapsedLine(int elapsedSeconds) const
{
    return focus_screen::earlyEndElapsedLine(elapsedSeconds);
}

QString FocusPage::earlyEndSavedMessage(int elapsedSeconds) const
{
    return focus_screen::earlyEndSavedMessage(elapsedSeconds);
}

void FocusPage::endEarly()
{
    if (m_store)
        m_store->endFocusEarly();
}

void FocusPage::startAnotherSession()
{
    if (m_store)
        m_store->initFocusSession(m_todo.id, plannedMinutes());
}

// The form lets a to-do plan 0 or fewer minutes, and more than the page offers. A session of
// no length would count nothing and still report itself completed a second after starting,
// so the planned length is held to the lengths the page can set.
int FocusPage::plannedMinutes() const
{
    return clampFocusMinutes(m_todo.focusMinutes);
}

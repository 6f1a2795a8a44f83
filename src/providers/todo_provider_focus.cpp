#include "todo_provider.h"

#include "platform/notifier.h"
#include "platform/window_controller.h"
#include "store_log.h"

void TodoProvider::saveFocusedTimeInternal()
{
    if (m_focusElapsedSeconds <= 0 || m_focusingTodoId.isEmpty())
        return;
    addFocusedTime(m_focusingTodoId, m_focusElapsedSeconds);
    m_focusElapsedSeconds = 0;
}

void TodoProvider::addFocusedTime(const QString &id, qint64 seconds)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    const Todo &todo = m_todos.at(index);
    m_todos[index] = copyWith(todo, { .totalFocusedSeconds = todo.totalFocusedSeconds + seconds });
    announce(TodosChange, index);
    saveTodos();
}

void TodoProvider::stopFocusTimer()
{
    m_focusTimer.stop();
    m_isFocusRunning = false;
}

void TodoProvider::initFocusSession(const QString &id, int minutes)
{
    if (m_focusingTodoId == id && m_isFocusActive)
        return;
    if (!m_focusingTodoId.isEmpty() && m_focusingTodoId != id) {
        saveFocusedTimeInternal();
        m_focusTimer.stop();
    }
    m_focusingTodoId = id;
    m_focusTotalSeconds = m_focusRemainingSeconds = minutes * 60;
    m_focusElapsedSeconds = 0;
    m_isFocusRunning = false;
    m_isFocusActive = false;
    announce(FocusChange);
}

void TodoProvider::startFocusTimer()
{
    if (m_focusTimer.isActive() || m_focusingTodoId.isEmpty())
        return;
    m_isFocusRunning = true;
    m_isFocusActive = true;
    m_focusTimer.start();
    announce(FocusChange);
}

void TodoProvider::focusTick()
{
    if (m_focusRemainingSeconds <= 0) {
        completeFocusSession();
        return;
    }
    --m_focusRemainingSeconds;
    ++m_focusElapsedSeconds;
    announce(FocusChange);
}

void TodoProvider::pauseFocusTimer()
{
    stopFocusTimer();
    saveFocusedTimeInternal();
    announce(FocusChange);
}

void TodoProvider::resetFocusTimer()
{
    pauseFocusTimer();
    m_focusRemainingSeconds = m_focusTotalSeconds;
    m_isFocusActive = false;
    announce(FocusChange);
}

void TodoProvider::updateFocusDuration(int minutes)
{
    if (m_isFocusActive)
        return;
    m_focusTotalSeconds = m_focusRemainingSeconds = minutes * 60;
    announce(FocusChange);
}

void TodoProvider::endFocusEarly()
{
    stopFocusTimer();
    saveFocusedTimeInternal();
    m_isFocusActive = false;
    m_focusRemainingSeconds = m_focusTotalSeconds;
    announce(FocusChange);
}

void TodoProvider::completeFocusSession()
{
    stopFocusTimer();
    const QString finishedId = m_focusingTodoId;
    const int finishedSeconds = m_focusTotalSeconds;
    saveFocusedTimeInternal();
    sendFocusCompleteNotification();
    bringWindowToFront();
    m_isFocusActive = false;
    m_focusingTodoId.clear();
    m_focusRemainingSeconds = 0;
    m_focusElapsedSeconds = 0;
    if (!finishedId.isEmpty() && m_onFocusComplete)
        m_onFocusComplete(finishedId, finishedSeconds / 60);
    announce(FocusChange);
}

void TodoProvider::sendFocusCompleteNotification()
{
    if (m_focusingTodoId.isEmpty() || !m_notifier)
        return;
    // A to-do deleted during its session is named by the first one left; with none left
    // there is nothing to name and no notification.
    const Todo *todo = find(m_focusingTodoId);
    if (!todo && !m_todos.isEmpty())
        todo = &m_todos.first();
    if (!todo)
        return;
    m_notifier->show(QStringLiteral("专注完成！"),
        // One-pass arg() so a title holding "%2" stays as typed.
        QStringLiteral("恭喜！你已完成对 \"%1\" 的 %2 分钟专注。")
            .arg(todo->title, QString::number(m_focusTotalSeconds / 60)));
}

void TodoProvider::bringWindowToFront()
{
    try {
        if (!m_window)
            return;
        m_window->show();
        m_window->focus();
        m_window->setAlwaysOnTop(true);
        m_releaseOnTopTimer.start();
    } catch (const std::exception &error) {
        logStoreError("Error bringing window to front: ", QString::fromStdString(error.what()));
    }
}

FocusSessionState TodoProvider::focusSessionState() const
{
    return {
        .focusingTodoId = m_focusingTodoId,
        .totalSeconds = m_focusTotalSeconds,
        .remainingSeconds = m_focusRemainingSeconds,
        .elapsedSeconds = m_focusElapsedSeconds,
        .isRunning = m_isFocusRunning,
        .isActive = m_isFocusActive,
    };
}

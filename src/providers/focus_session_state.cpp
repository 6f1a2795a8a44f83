#include "focus_session_state.h"

#include "todo_provider.h"

FocusSessionState FocusSessionState::of(const TodoProvider &store)
{
    return {
        .focusingTodoId = store.focusingTodoId(),
        .totalSeconds = store.focusTotalSeconds(),
        .remainingSeconds = store.focusRemainingSeconds(),
        .elapsedSeconds = store.focusElapsedSeconds(),
        .isRunning = store.isFocusRunning(),
        .isActive = store.isFocusActive(),
    };
}

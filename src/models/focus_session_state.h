#pragma once

#include <QString>

// A snapshot of the store's focus session, as the card, its banner and the focus page read it
// when they render. Kept apart from the store so their rules can be checked without a timer.
struct FocusSessionState
{
    QString focusingTodoId; // empty while no to-do is the focusing one
    int totalSeconds = 0;
    int remainingSeconds = 0;
    int elapsedSeconds = 0; // counted since the last save into the to-do
    bool isRunning = false;
    bool isActive = false; // started and not yet reset, ended early or completed
};

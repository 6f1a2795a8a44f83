#include "kanban_provider.h"

#include "platform/clock.h"

void KanbanProvider::restore(const KanbanRemoval &removal)
{
    if (!m_board || !kanban_removal::restore(*m_board, removal, m_clock.now()))
        return;
    commitChange();
}

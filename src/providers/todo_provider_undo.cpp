#include "todo_provider.h"

#include "models/todo_removal.h"

void TodoProvider::restoreTodos(const TodoRemoval &removal)
{
    if (::restoreTodos(m_todos, removal) == 0)
        return;
    // A restored to-do goes back between others, which moves every later position.
    m_idPositions = IdPositions(m_todos);
    announce(TodosChange);
    saveTodos();
}

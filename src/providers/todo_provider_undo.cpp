#include "todo_provider.h"

#include "models/todo_removal.h"

void TodoProvider::restoreTodos(const TodoRemoval &removal)
{
    if (::restoreTodos(m_todos, removal) == 0)
        return;
    announce(TodosChange);
    saveTodos();
}

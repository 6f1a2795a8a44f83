#pragma once

class KanbanProvider;
class TodoProvider;

// Hands the stores that main (or a test) created to QML as singletons of the Orvella module.
void registerStores(TodoProvider &todoProvider, KanbanProvider &kanbanProvider);

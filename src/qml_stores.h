#pragma once

class KanbanProvider;
class SettingsProvider;
class TodoProvider;

// Hands the stores that main (or a test) created to QML as singletons of the Orvella module.
void registerStores(TodoProvider &todoProvider, SettingsProvider &settingsProvider,
                    KanbanProvider &kanbanProvider);

#pragma once

#include "providers/day_todo_model.h"
#include "providers/file_notices.h"
#include "providers/kanban_provider.h"
#include "providers/settings_provider.h"
#include "providers/todo_provider.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

// The three stores reach QML as typed singletons of the Orvella module, which qmllint and the
// QML compiler can see. Every engine hands out the instances given to useStores() (by main,
// or by a test with its own stores); the stores stay owned by whoever made them.
void useStores(
    TodoProvider &todoProvider, SettingsProvider &settingsProvider, KanbanProvider &kanbanProvider);

// What the window tells about the data files, made by main or by a test.
void useFileNotices(FileNotices &notices);

struct TodoProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(TodoProvider)
    QML_NAMED_ELEMENT(TodoProvider)
    QML_SINGLETON

public:
    static TodoProvider *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
};

struct SettingsProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(SettingsProvider)
    QML_NAMED_ELEMENT(SettingsProvider)
    QML_SINGLETON

public:
    static SettingsProvider *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
};

struct KanbanProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(KanbanProvider)
    QML_NAMED_ELEMENT(KanbanProvider)
    QML_SINGLETON

public:
    static KanbanProvider *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
};

struct FileNoticesSingleton
{
    Q_GADGET
    QML_FOREIGN(FileNotices)
    QML_NAMED_ELEMENT(FileNotices)
    QML_SINGLETON

public:
    static FileNotices *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
};

// The selected day's to-dos, which the to-do store owns and hands out as `dayTodos`.
struct DayTodoModelForeign
{
    Q_GADGET
    QML_FOREIGN(DayTodoModel)
    QML_NAMED_ELEMENT(DayTodoModel)
    QML_UNCREATABLE("owned by TodoProvider")
};

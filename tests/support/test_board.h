#pragma once

#include "test_store.h"

#include "providers/kanban_provider.h"

// The board of tests/data/kanban_store.json, loaded into a store on a temporary data folder.
struct TestBoard
{
    TestBoard()
    {
        documents.write(fileName(), testData(QStringLiteral("kanban_store.json")));
        store.loadBoard();
    }

    static QString fileName() { return QStringLiteral("kanban.json"); }

    TempDocuments documents;
    FakeClock clock;
    KanbanProvider store { clock, documents.folder() };
};

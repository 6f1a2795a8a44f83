#pragma once

#include <QString>

#include <optional>

// The three files of the data folder.
enum class DataFile { todos, tags, kanban };

// "todos.json", "tags.json", "kanban.json".
QString fileNameOf(DataFile file);
std::optional<DataFile> dataFileNamed(const QString &fileName);

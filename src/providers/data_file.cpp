#include "data_file.h"

QString fileNameOf(DataFile file)
{
    switch (file) {
    case DataFile::todos:
        return QStringLiteral("todos.json");
    case DataFile::tags:
        return QStringLiteral("tags.json");
    case DataFile::kanban:
        return QStringLiteral("kanban.json");
    }
    return {};
}

std::optional<DataFile> dataFileNamed(const QString &fileName)
{
    for (const DataFile file : { DataFile::todos, DataFile::tags, DataFile::kanban }) {
        if (fileNameOf(file) == fileName)
            return file;
    }
    return std::nullopt;
}

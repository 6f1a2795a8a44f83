#pragma once

#include "todo.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class QIODevice;

// The stored forms of todos.json (an array of to-do objects) and tags.json (an array of
// strings): compact UTF-8 with non-ASCII characters as they are. Decoding throws
// FormatError and yields nothing unless every element could be read.
namespace todo_files {

QByteArray encodeTodos(const QList<Todo> &todos);
QList<Todo> decodeTodos(const QByteArray &bytes);
// Reads the file a piece at a time; a read error throws std::runtime_error.
QList<Todo> readTodos(QIODevice &device);

QByteArray encodeTags(const QStringList &tags);
// Repeated texts are taken once, at their first position.
QStringList decodeTags(const QByteArray &bytes);

} // namespace todo_files

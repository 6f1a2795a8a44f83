#pragma once

#include "todo.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The stored forms of todos.json (an array of to-do objects) and tags.json (an array of
// strings): compact UTF-8 with non-ASCII characters as they are. Decoding throws
// FormatError and yields nothing unless every element could be read.
namespace todo_files {

// `sizeHint`, the length the text is expected to have, lets the text be made in one piece: grown
// as it is written, a large file's text passes through copies of up to twice its size.
QByteArray encodeTodos(const QList<Todo> &todos, qsizetype sizeHint = 0);
QList<Todo> decodeTodos(const QByteArray &bytes);

QByteArray encodeTags(const QStringList &tags);
// Repeated texts are taken once, at their first position.
QStringList decodeTags(const QByteArray &bytes);

} // namespace todo_files

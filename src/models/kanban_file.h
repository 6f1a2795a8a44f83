#pragma once

#include "kanban.h"

#include <QByteArray>

// The stored form of kanban.json: one board object, compact UTF-8 with non-ASCII characters
// as they are. Decoding throws FormatError and yields no board unless every part was read.
namespace kanban_file {

QByteArray encodeBoard(const KanbanBoard &board);
KanbanBoard decodeBoard(const QByteArray &bytes);

} // namespace kanban_file

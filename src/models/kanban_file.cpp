#include "kanban_file.h"

#include "json_text.h"

#include <boost/json.hpp>

namespace kanban_file {

QByteArray encodeBoard(const KanbanBoard &board)
{
    boost::json::object object;
    board.toJson(object);
    return json_text::serialize(object);
}

KanbanBoard decodeBoard(const QByteArray &bytes)
{
    boost::json::monotonic_resource arena;
    return KanbanBoard::fromJson(json_text::parse(bytes, &arena));
}

} // namespace kanban_file

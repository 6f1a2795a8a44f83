// todos.json: any bytes, read as the to-do file.
#include "round_trip.h"

#include "models/todo_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkRoundTrip(data, size, todo_files::decodeTodos,
        [](const QList<Todo> &todos) { return todo_files::encodeTodos(todos); });
    return 0;
}

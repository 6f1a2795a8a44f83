// tags.json: any bytes, read as the tag file.
#include "round_trip.h"

#include "models/todo_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkRoundTrip(data, size, todo_files::decodeTags, todo_files::encodeTags);
    return 0;
}

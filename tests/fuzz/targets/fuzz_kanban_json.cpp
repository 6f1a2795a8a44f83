// kanban.json: any bytes, read as the board file.
#include "round_trip.h"

#include "models/kanban_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkRoundTrip(data, size, kanban_file::decodeBoard, kanban_file::encodeBoard);
    return 0;
}

// The sync state's file: any text, read as the state and written back.
#include "round_trip.h"

#include "sync/sync_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkRoundTrip(data, size, &sync_state::fromJson, &sync_state::toJson);
    return 0;
}

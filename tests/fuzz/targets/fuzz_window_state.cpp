// The window_state preference: any text, read as the saved window state.
#include "round_trip.h"

#include "models/window_state.h"

namespace {

QByteArray encode(const SavedWindowState &state)
{
    return window_state::encode(*state.bounds, state.maximized).toUtf8();
}

SavedWindowState decode(const QByteArray &bytes)
{
    return window_state::decode(QString::fromUtf8(bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SavedWindowState state;
    try {
        state = decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const FormatError &) {
        return 0;
    }
    // A state without usable bounds opens the default window and is never written back.
    if (!state.bounds)
        return 0;
    const QByteArray encoded = encode(state);
    const SavedWindowState again = decodeWritten(decode, encoded);
    if (again.bounds != state.bounds || again.maximized != state.maximized)
        failRoundTrip("the encoded state reads back as another state:", encoded);
    if (encode(again) != encoded)
        failRoundTrip("the second encoding differs:", encoded, encode(again));
    return 0;
}

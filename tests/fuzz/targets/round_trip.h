#pragma once

#include "models/format_error.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>

// What every reader promises for any input: it fails with FormatError, or it gives a value
// whose stored form reads back to the very same value and the very same stored form. Anything
// else (another exception, a crash, a value changed by a write and a read, a changed second
// encoding) ends the run with a report.

[[noreturn]] inline void failRoundTrip(
    const char *problem, const QByteArray &first, const QByteArray &second = {})
{
    std::fprintf(stderr, "%s\n%s\n%s\n", problem, first.constData(), second.constData());
    std::abort();
}

// Reads back bytes that a writer made; a reader that rejects them breaks the promise.
template <typename Decode> auto decodeWritten(Decode decode, const QByteArray &written)
{
    try {
        return decode(written);
    } catch (const FormatError &error) {
        failRoundTrip("the encoded value does not read back:", error.what(), written);
    }
}

template <typename Decode, typename Encode>
void checkRoundTrip(const uint8_t *data, size_t size, Decode decode, Encode encode)
{
    using Value = std::invoke_result_t<Decode, const QByteArray &>;
    std::optional<Value> value;
    try {
        value = decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const FormatError &) {
        return;
    }
    const QByteArray encoded = encode(*value);
    const Value again = decodeWritten(decode, encoded);
    if (!(again == *value))
        failRoundTrip("the encoded value reads back as another value:", encoded);
    const QByteArray encodedAgain = encode(again);
    if (encodedAgain != encoded)
        failRoundTrip("the second encoding differs:", encoded, encodedAgain);
}

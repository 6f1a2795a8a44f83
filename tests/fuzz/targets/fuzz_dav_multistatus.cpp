// A calendar server's multistatus answer: any bytes, read without a crash or an exception; the
// reader either gives the resources or says why not.
#include "sync/dav_multistatus.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const auto answer = dav_multistatus::parse(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    if (!answer && error.isEmpty())
        std::abort();
    return 0;
}

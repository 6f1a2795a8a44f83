/*
 * Looks up response headers by a linear, case-insensitive search; an absent header gives an empty
 * array.
 */
#include "http_transport.h"

QByteArray HttpResponse::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

#pragma once

#include <QString>

// One line in the debug log: a fixed English prefix followed by the error's text.
void logStoreError(const char *prefix, const QString &error);

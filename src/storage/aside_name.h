#pragma once

#include <QString>

// A free name beside `path` for another version of the file: "<path>.<label>-<yyyyMMdd-HHmmss>",
// the local time now, with "-2", "-3", … added when that name is taken, so that two versions
// put aside within one second do not meet.
QString asideName(const QString &path, const QString &label);

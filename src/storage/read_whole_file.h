#pragma once

#include <QByteArray>
#include <QString>

// The whole content of a file; throws std::runtime_error with the reason when it cannot be read.
QByteArray readWholeFile(const QString &path);

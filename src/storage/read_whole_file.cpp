/*
 * Reads a file's whole content through QFile and turns an open failure into std::runtime_error
 * carrying Qt's message.
 */
#include "read_whole_file.h"

#include <QFile>

#include <stdexcept>

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

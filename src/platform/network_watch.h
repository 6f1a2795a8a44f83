#pragma once

#include <QObject>

// Tells when the machine's network comes back after it was gone, so that a sync waiting out
// an error can run at once instead of at its next retry.
class NetworkWatch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void cameOnline();
};

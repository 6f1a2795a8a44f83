#pragma once

#include <QString>

// Raises a desktop notification. Fire and forget: callers never wait for it and a failure
// is the notifier's to log.
class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual void show(const QString &title, const QString &body) = 0;
};

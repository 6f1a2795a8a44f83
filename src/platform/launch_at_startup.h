#pragma once

#include <QString>

// Registration of the program to start when the user logs on. Every call throws
// std::runtime_error when the system refuses it.
class LaunchAtStartup
{
public:
    virtual ~LaunchAtStartup() = default;
    virtual void setup(const QString &appName, const QString &executablePath) = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;
};

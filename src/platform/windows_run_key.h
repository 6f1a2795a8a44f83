#pragma once

#include "launch_at_startup.h"

// The value named after the application in the current user's
// Software\Microsoft\Windows\CurrentVersion\Run key.
class WindowsRunKey final : public LaunchAtStartup
{
public:
    void setup(const QString &appName, const QString &executablePath) override;
    void enable() override;
    void disable() override;

    // The value's data: the executable's full native path in double quotes, because Windows
    // reads an unquoted path with spaces as a shorter program followed by arguments.
    static QString runValue(const QString &executablePath);

private:
    QString m_appName;
    QString m_executablePath;
};

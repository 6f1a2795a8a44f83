#pragma once

#include "launch_at_startup.h"

// A desktop entry "orvella.desktop" in the XDG autostart folder: $XDG_CONFIG_HOME/autostart,
// or ~/.config/autostart when that variable is unset or not absolute.
class XdgAutostart final : public LaunchAtStartup
{
public:
    void setup(const QString &appName, const QString &executablePath) override;
    void enable() override;
    void disable() override;

    static QString entryPath();
    // The whole entry; Exec quotes the path by the desktop-entry rules, so a path with
    // spaces or quotes starts the right program.
    static QString entryText(const QString &appName, const QString &executablePath);
    static QString quoteExecArgument(const QString &argument);

private:
    QString m_appName;
    QString m_executablePath;
};

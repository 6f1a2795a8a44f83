#pragma once

#include "launch_at_startup.h"

// A desktop entry "orvella.desktop" in the XDG autostart folder: $XDG_CONFIG_HOME/autostart,
// or ~/.config/autostart when that variable is unset or not absolute. Another copy of the
// program may have written the entry, or the user may have pointed it elsewhere: disable
// removes it only while it still starts this executable.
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
    // The program an entry starts: the first word of its [Desktop Entry] group's Exec value,
    // read by the desktop-entry rules. Empty when the entry has no Exec.
    static QString startedProgram(const QString &entryText);

private:
    QString m_appName;
    QString m_executablePath;
};

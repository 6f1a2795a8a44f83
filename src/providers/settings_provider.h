#pragma once

#include <QObject>

class LaunchAtStartup;
class Preferences;
class WindowController;

// The two switches: keep the window on top, and start the program at logon. Both are kept
// in the preferences store and applied to the window and the system before a change is
// announced, so a switch never shows a position that did not take effect.
class SettingsProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop NOTIFY changed)
    Q_PROPERTY(bool launchAtStartup READ launchAtStartup NOTIFY changed)

public:
    struct Application
    {
        QString name;
        QString executablePath;
    };

    // Loading starts from the event loop, after construction returns; until then both
    // switches read false.
    SettingsProvider(Preferences &preferences, LaunchAtStartup &launchAtStartup,
        WindowController *window, Application application, QObject *parent = nullptr);

    bool alwaysOnTop() const { return m_alwaysOnTop; }
    bool launchAtStartup() const { return m_launchAtStartup; }

    void loadSettings();
    Q_INVOKABLE void setAlwaysOnTop(bool value);
    Q_INVOKABLE void setLaunchAtStartup(bool value);

Q_SIGNALS:
    void changed();

private:
    void setupLaunchAtStartup();
    void applyAlwaysOnTop();

    Preferences &m_preferences;
    LaunchAtStartup &m_registration;
    WindowController *m_window;
    Application m_application;
    bool m_alwaysOnTop = false;
    bool m_launchAtStartup = false;
};

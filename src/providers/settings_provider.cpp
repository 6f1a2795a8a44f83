#include "settings_provider.h"

#include "platform/launch_at_startup.h"
#include "platform/preferences.h"
#include "platform/window_controller.h"

#include <QDebug>

namespace {

const QString kLaunchAtStartup = QStringLiteral("launch_at_startup");
const QString kAlwaysOnTop = QStringLiteral("always_on_top");

// A failing step ends its operation: the later steps (applying, announcing) do not run.
// The failure is logged rather than thrown, as nothing above the event loop could catch it.
template <typename Steps> void runSteps(const char *operation, Steps steps)
{
    try {
        steps();
    } catch (const std::exception &error) {
        qWarning().noquote() << QString::fromLatin1(operation) + QStringLiteral(" failed: ")
                + QString::fromStdString(error.what());
    }
}

} // namespace

SettingsProvider::SettingsProvider(Preferences &preferences, LaunchAtStartup &launchAtStartup,
    WindowController *window, Application application, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_registration(launchAtStartup)
    , m_window(window)
    , m_application(std::move(application))
{
    QMetaObject::invokeMethod(this, &SettingsProvider::loadSettings, Qt::QueuedConnection);
}

void SettingsProvider::loadSettings()
{
    runSteps("Loading settings", [this] {
        m_launchAtStartup = m_preferences.boolValue(kLaunchAtStartup).value_or(false);
        m_alwaysOnTop = m_preferences.boolValue(kAlwaysOnTop).value_or(false);
        if (!m_preferences.contains(kLaunchAtStartup))
            m_preferences.setBool(kLaunchAtStartup, m_launchAtStartup);
        setupLaunchAtStartup();
        applyAlwaysOnTop();
        Q_EMIT changed();
    });
}

void SettingsProvider::setupLaunchAtStartup()
{
    m_registration.setup(m_application.name, m_application.executablePath);
    if (m_launchAtStartup)
        m_registration.enable();
    else
        m_registration.disable();
}

void SettingsProvider::applyAlwaysOnTop()
{
    if (m_window)
        m_window->setAlwaysOnTop(m_alwaysOnTop);
}

void SettingsProvider::setAlwaysOnTop(bool value)
{
    if (value == m_alwaysOnTop)
        return;
    m_alwaysOnTop = value;
    runSteps("Changing always on top", [this, value] {
        m_preferences.setBool(kAlwaysOnTop, value);
        applyAlwaysOnTop();
        Q_EMIT changed();
    });
}

void SettingsProvider::setLaunchAtStartup(bool value)
{
    if (value == m_launchAtStartup)
        return;
    m_launchAtStartup = value;
    runSteps("Changing launch at startup", [this, value] {
        m_preferences.setBool(kLaunchAtStartup, value);
        if (value)
            m_registration.enable();
        else
            m_registration.disable();
        Q_EMIT changed();
    });
}

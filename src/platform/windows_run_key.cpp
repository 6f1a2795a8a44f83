#include "windows_run_key.h"

#include <QDir>
#include <QSettings>

#include <stdexcept>

namespace {

const QString kRunKey
    = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

void checked(QSettings &registry)
{
    registry.sync();
    if (registry.status() != QSettings::NoError)
        throw std::runtime_error("the Run key could not be written");
}

} // namespace

QString WindowsRunKey::runValue(const QString &executablePath)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(executablePath) + QLatin1Char('"');
}

void WindowsRunKey::setup(const QString &appName, const QString &executablePath)
{
    m_appName = appName;
    m_executablePath = executablePath;
}

void WindowsRunKey::enable()
{
    QSettings registry(kRunKey, QSettings::NativeFormat);
    registry.setValue(m_appName, runValue(m_executablePath));
    checked(registry);
}

void WindowsRunKey::disable()
{
    QSettings registry(kRunKey, QSettings::NativeFormat);
    // Another copy of the program may have registered itself under the same name; only our
    // own entry (quoted or, from older versions, bare) is ours to remove.
    const QString current = registry.value(m_appName).toString();
    const QString nativePath = QDir::toNativeSeparators(m_executablePath);
    if (current.compare(runValue(m_executablePath), Qt::CaseInsensitive) != 0
        && current.compare(nativePath, Qt::CaseInsensitive) != 0)
        return;
    registry.remove(m_appName);
    checked(registry);
}

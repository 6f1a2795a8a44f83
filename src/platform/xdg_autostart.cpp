#include "xdg_autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

QString XdgAutostart::entryPath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || !QDir::isAbsolutePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/autostart/orvella.desktop");
}

QString XdgAutostart::quoteExecArgument(const QString &argument)
{
    // Inside double quotes, the desktop-entry format escapes ", `, $ and \ with a backslash;
    // the file format then escapes every backslash once more.
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A literal percent sign is written twice so it is not read as a field code.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString XdgAutostart::entryText(const QString &appName, const QString &executablePath)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(appName, quoteExecArgument(executablePath));
}

void XdgAutostart::setup(const QString &appName, const QString &executablePath)
{
    m_appName = appName;
    m_executablePath = executablePath;
}

void XdgAutostart::enable()
{
    const QString path = entryPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(entryText(m_appName, m_executablePath).toUtf8()) < 0 || !file.commit())
        throw std::runtime_error(
            "cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

void XdgAutostart::disable()
{
    const QString path = entryPath();
    if (QFile::exists(path) && !QFile::remove(path))
        throw std::runtime_error("cannot remove " + path.toStdString());
}

#include "xdg_autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

// The value of the key `Exec` in the [Desktop Entry] group, as the file holds it.
QString execValue(const QString &entryText)
{
    bool inMainGroup = false;
    for (const QStringView rawLine : QStringView(entryText).split(QLatin1Char('\n'))) {
        const QStringView line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inMainGroup && equals > 0 && line.first(equals).trimmed() == u"Exec")
            return line.sliced(equals + 1).trimmed().toString();
    }
    return {};
}

// The file format's own escapes. A backslash before any other character is kept as it
// stands, as hand-written entries often put a single one before a quote.
QString unescapeString(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t next = i + 1 < value.size() ? value[i + 1].unicode() : u'\0';
        if (value[i] != QLatin1Char('\\')) {
            text += value[i];
            continue;
        }
        switch (next) {
        case u's':
            text += QLatin1Char(' ');
            break;
        case u'n':
            text += QLatin1Char('\n');
            break;
        case u't':
            text += QLatin1Char('\t');
            break;
        case u'r':
            text += QLatin1Char('\r');
            break;
        case u'\\':
            text += QLatin1Char('\\');
            break;
        default:
            text += value[i];
            continue;
        }
        ++i;
    }
    return text;
}

// The first word of an Exec value: quoted words keep their spaces and lose the backslash
// before ", `, $ and \; "%%" stands for a percent sign.
QString firstExecWord(const QString &exec)
{
    QString word;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()
            && QStringView(u"\"`$\\").contains(exec[i + 1])) {
            word += exec[++i];
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (!word.isEmpty())
                break;
        } else {
            word += c;
        }
    }
    return word.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

bool isSameFile(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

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

QString XdgAutostart::startedProgram(const QString &entryText)
{
    return firstExecWord(unescapeString(execValue(entryText)));
}

QString XdgAutostart::entryText(const QString &appName, const QString &executablePath)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Icon=orvella\n"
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
    QFile entry(path);
    if (!entry.exists())
        return;
    if (!entry.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QString program = startedProgram(QString::fromUtf8(entry.readAll()));
    entry.close();
    if (program.isEmpty() || !isSameFile(program, m_executablePath))
        return;
    if (!entry.remove())
        throw std::runtime_error("cannot remove " + path.toStdString());
}

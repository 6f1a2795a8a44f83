#include "fake_platform.h"

#include "platform/launch_at_startup.h"
#include "platform/preferences.h"
#include "platform/windows_run_key.h"
#include "platform/xdg_autostart.h"
#include "providers/settings_provider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FakeRegistration final : public LaunchAtStartup
{
public:
    void setup(const QString &name, const QString &path) override
    {
        calls.append(QStringLiteral("setup ") + name + QLatin1Char(' ') + path);
    }
    void enable() override { calls.append(QStringLiteral("enable")); }
    void disable() override { calls.append(QStringLiteral("disable")); }
    QStringList calls;
};

struct Settings
{
    explicit Settings(const QStringList &stored = {})
    {
        QSettings seed(file(), QSettings::IniFormat);
        for (const QString &key : stored)
            seed.setValue(key, true);
    }
    QString file() const { return dir.filePath(QStringLiteral("prefs.ini")); }
    QSettings reread() const { return { file(), QSettings::IniFormat }; }

    QTemporaryDir dir;
    Preferences preferences { std::make_unique<QSettings>(file(), QSettings::IniFormat) };
    FakeRegistration registration;
    FakeWindow window;
};

} // namespace

class SettingsProviderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunWritesOnlyLaunchAtStartup()
    {
        Settings s;
        SettingsProvider store(
            s.preferences, s.registration, &s.window, { "Orvella", "/opt/o/orvella" });
        QSignalSpy announced(&store, &SettingsProvider::changed);
        QVERIFY(!store.alwaysOnTop() && !store.launchAtStartup());
        QVERIFY(announced.wait(1000)); // loading runs from the event loop, after construction
        QCOMPARE(announced.count(), 1);
        QCOMPARE(s.reread().allKeys(), QStringList { QStringLiteral("launch_at_startup") });
        QCOMPARE(s.reread().value(QStringLiteral("launch_at_startup")).toBool(), false);
        QCOMPARE(s.registration.calls,
            (QStringList {
                QStringLiteral("setup Orvella /opt/o/orvella"), QStringLiteral("disable") }));
        QCOMPARE(s.window.calls, QStringList { QStringLiteral("notOnTop") });
    }

    void storedValuesAreApplied()
    {
        Settings s({ QStringLiteral("always_on_top"), QStringLiteral("launch_at_startup") });
        SettingsProvider store(s.preferences, s.registration, &s.window, { "Orvella", "/o" });
        store.loadSettings();
        QVERIFY(store.alwaysOnTop() && store.launchAtStartup());
        QCOMPARE(s.registration.calls.last(), QStringLiteral("enable"));
        QCOMPARE(s.window.calls.last(), QStringLiteral("onTop"));
    }

    void changesStoreApplyAndAnnounce()
    {
        Settings s;
        SettingsProvider store(s.preferences, s.registration, &s.window, { "Orvella", "/o" });
        store.loadSettings();
        s.registration.calls.clear();
        s.window.calls.clear();
        QSignalSpy announced(&store, &SettingsProvider::changed);

        store.setAlwaysOnTop(false);
        store.setLaunchAtStartup(false);
        QCOMPARE(announced.count(), 0);
        QVERIFY(!s.reread().contains(QStringLiteral("always_on_top")));

        store.setAlwaysOnTop(true);
        QCOMPARE(s.window.calls, QStringList { QStringLiteral("onTop") });
        QCOMPARE(s.reread().value(QStringLiteral("always_on_top")).toBool(), true);
        store.setLaunchAtStartup(true);
        store.setLaunchAtStartup(false);
        QCOMPARE(s.registration.calls,
            (QStringList { QStringLiteral("enable"), QStringLiteral("disable") }));
        QCOMPARE(announced.count(), 3);
    }

    void failingStepStopsTheOperation()
    {
        Settings s;
        SettingsProvider store(s.preferences, s.registration, &s.window, { "Orvella", "/o" });
        s.window.failing = true;
        QSignalSpy announced(&store, &SettingsProvider::changed);
        QTest::ignoreMessage(QtWarningMsg, "Changing always on top failed: window is gone");
        store.setAlwaysOnTop(true);
        QCOMPARE(announced.count(), 0);
    }

    void xdgEntryWrittenAndRemoved()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        XdgAutostart autostart;
        autostart.setup(QStringLiteral("Orvella"), QStringLiteral("/home/u/My Apps/orvella"));
        autostart.enable();
        QFile entry(config.path() + QStringLiteral("/autostart/orvella.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("Exec=\"/home/u/My Apps/orvella\"\n"));
        entry.close();
        autostart.disable();
        QVERIFY(!entry.exists());
        autostart.disable(); // nothing to remove is no failure
        qunsetenv("XDG_CONFIG_HOME");
    }

    void execQuoting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        // Written as the file holds them: quote-level escapes, then every backslash doubled.
        QTest::newRow("plain") << "/usr/bin/orvella"
                               << "\"/usr/bin/orvella\"";
        QTest::newRow("spaces") << "/a b/orvella"
                                << "\"/a b/orvella\"";
        QTest::newRow("quote") << "/a\"b/o"
                               << "\"/a\\\\\"b/o\"";
        QTest::newRow("dollar and backtick") << "/$x/`y`"
                                             << "\"/\\\\$x/\\\\`y\\\\`\"";
        QTest::newRow("backslash") << "/a\\b"
                                   << "\"/a\\\\\\\\b\"";
        QTest::newRow("percent") << "/100%/o"
                                 << "\"/100%%/o\"";
    }

    void execQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(XdgAutostart::quoteExecArgument(path), exec);
        QCOMPARE(XdgAutostart::startedProgram(XdgAutostart::entryText("Orvella", path)), path);
    }

    void xdgDisableRemovesOnlyAnEntryStartingThisExecutable_data()
    {
        // {exe} is this executable, "{dir}/My Apps/orvella"; {dir}/link is a link to it.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("removed");
        QTest::newRow("ours") << "[Desktop Entry]\nType=Application\nName=Orvella\n"
                                 "Exec=\"{exe}\"\nX-GNOME-Autostart-enabled=true\n"
                              << true;
        QTest::newRow("another copy's")
            << "[Desktop Entry]\nName=Orvella\nExec=\"/opt/orvella/orvella\"\n"
            << false;
        QTest::newRow("hand-edited, still starting us")
            << "# mine\n[Desktop Entry]\nX-GNOME-Autostart-Delay=10\nExec = \"{exe}\" --hidden\n"
               "Name[zh_CN]=Orvella\n"
            << true;
        QTest::newRow("hand-edited to start another program first")
            << "[Desktop Entry]\nName=Orvella\nExec=env LANG=C \"{exe}\"\n"
            << false;
        QTest::newRow("through a link to us") << "[Desktop Entry]\nExec={dir}/link\n" << true;
        QTest::newRow("us only in an action") << "[Desktop Entry]\nName=Orvella\nExec=other\n"
                                                 "[Desktop Action new]\nExec=\"{exe}\"\n"
                                              << false;
        QTest::newRow("no Exec") << "[Desktop Entry]\nName=Orvella\n" << false;
    }

    void xdgDisableRemovesOnlyAnEntryStartingThisExecutable()
    {
        QFETCH(QString, entry);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString executable = dir.filePath(QStringLiteral("My Apps/orvella"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("My Apps"))));
        QFile program(executable);
        QVERIFY(program.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(executable, dir.filePath(QStringLiteral("link"))));
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        QFile file(XdgAutostart::entryPath());
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry.replace(QStringLiteral("{exe}"), executable)
                       .replace(QStringLiteral("{dir}"), dir.path())
                       .toUtf8());
        file.close();

        XdgAutostart autostart;
        autostart.setup(QStringLiteral("Orvella"), executable);
        autostart.disable();
        QCOMPARE(!file.exists(), removed);
        qunsetenv("XDG_CONFIG_HOME");
    }

    void windowsRunValueIsQuoted()
    {
        QCOMPARE(WindowsRunKey::runValue(QStringLiteral("C:/Program Files/Orvella/orvella.exe")),
            QStringLiteral("\"C:/Program Files/Orvella/orvella.exe\"")
                .replace(QLatin1Char('/'), QDir::separator()));
    }
};

QTEST_GUILESS_MAIN(SettingsProviderTest)
#include "tst_settings_provider.moc"

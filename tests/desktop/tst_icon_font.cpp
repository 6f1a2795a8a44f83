#include "app_setup.h"
#include "models/kanban.h"
#include "widgets/icon_font.h"

#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

// Icons are named as in the icon font and looked up in the table generated from its style
// sheet; a name the font lacks would draw nothing, so every name the program uses is checked
// against the table and against the font the program loads.
class IconFontTest : public QObject
{
    Q_OBJECT

private:
    // The bundled font, as the pages ask for it (Theme.iconFontFamily), has the glyph.
    static bool drawable(const QString &name)
    {
        const auto code = IconFont::codePoint(name);
        return code && QFontMetrics(QFont(QStringLiteral("Orvella Icons"))).inFontUcs4(*code);
    }

private Q_SLOTS:
    void initTestCase() { setUpLookAndFeel(*qGuiApp); }

    // Its own family name, which another installed version of the font cannot shadow.
    void theProgramLoadsTheBundledFont()
    {
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Orvella Icons"))).family(),
            QStringLiteral("Orvella Icons"));
    }

    void nameGivesItsGlyph_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("codePoint");
        QTest::newRow("outlined timer") << QStringLiteral("timer-outline") << 0xF051Bu;
        QTest::newRow("filled timer") << QStringLiteral("timer") << 0xF13ABu;
        QTest::newRow("outlined pin") << QStringLiteral("pin-outline") << 0xF0931u;
        QTest::newRow("a name that begins another") << QStringLiteral("pin") << 0xF0403u;
        QTest::newRow("first of the table") << QStringLiteral("ab-testing") << 0xF01C9u;
        QTest::newRow("inside the basic plane") << QStringLiteral("blank") << 0xF68Cu;
    }

    void nameGivesItsGlyph()
    {
        QFETCH(QString, name);
        QFETCH(uint, codePoint);
        const char32_t code = codePoint;
        QCOMPARE(IconFont().glyph(name), QString::fromUcs4(&code, 1));
    }

    void unknownNameIsCriticalAndDrawsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a Material Icons name") << QStringLiteral("push_pin");
        QTest::newRow("near miss") << QStringLiteral("timer-outlin");
        QTest::newRow("capitals") << QStringLiteral("Timer");
        QTest::newRow("not ASCII") << QStringLiteral("计时器");
    }

    void unknownNameIsCriticalAndDrawsNothing()
    {
        QFETCH(QString, name);
        QTest::ignoreMessage(
            QtCriticalMsg, qPrintable(QStringLiteral("Unknown icon name: \"%1\"").arg(name)));
        QCOMPARE(IconFont().glyph(name), QString());
    }

    void noNameDrawsNothingQuietly()
    {
        static int messages;
        messages = 0;
        const QtMessageHandler testLog = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &) { ++messages; });
        const QString glyph = IconFont().glyph(QString());
        qInstallMessageHandler(testLog);
        QCOMPARE(glyph, QString());
        QCOMPARE(messages, 0);
    }

    // A `name:`, `icon:`, `iconName:` or `…Icon:`/`…IconName:` string in the QML module names
    // an icon, also in either branch of a condition.
    void everyIconNameOfThePagesIsInTheFont()
    {
        const QRegularExpression iconKey(
            QStringLiteral(R"((?<![.\w])(name|icon|iconName|\w+Icon|\w+IconName)\s*:)"));
        const QRegularExpression quoted(QStringLiteral(R"re("([a-z0-9_-]+)")re"));
        QStringList unknown;
        int files = 0;
        QDirIterator qml(QStringLiteral(":/qt/qml/Orvella"), { QStringLiteral("*.qml") },
            QDir::Files, QDirIterator::Subdirectories);
        while (qml.hasNext()) {
            QFile file(qml.next());
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            ++files;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (!iconKey.match(lines[i]).hasMatch())
                    continue;
                for (const auto &match : quoted.globalMatch(lines[i])) {
                    if (!drawable(match.captured(1)))
                        unknown.append(QStringLiteral("%1:%2: %3")
                                           .arg(file.fileName())
                                           .arg(i + 1)
                                           .arg(match.captured(1)));
                }
            }
        }
        QVERIFY2(files > 10, "the module's QML files are not in the resources");
        QCOMPARE(unknown, QStringList());
    }

    void everyKanbanPriorityHasAnIcon()
    {
        for (int priority = 0; priority < kTaskPriorityCount; ++priority)
            QVERIFY2(drawable(priorityIconName(TaskPriority(priority))),
                qPrintable(priorityIconName(TaskPriority(priority))));
    }

    // The table that renames Material Icons names in pages written for the former font.
    void everyNameTheConversionGivesIsInTheFont()
    {
        QFile table(QStringLiteral(ORVELLA_SOURCE_DIR "/tools/material_to_mdi_icons.txt"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList unknown;
        int pairs = 0;
        while (!table.atEnd()) {
            const QString line = QString::fromUtf8(table.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList names = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(names.size(), 2);
            ++pairs;
            if (!drawable(names[1]))
                unknown.append(line);
        }
        QVERIFY(pairs > 0);
        QCOMPARE(unknown, QStringList());
    }
};

QTEST_MAIN(IconFontTest)
#include "tst_icon_font.moc"

#include "screens/kanban/rules/board_actions.h"
#include "screens/kanban/rules/color_chooser.h"
#include "screens/kanban/rules/kanban_colors.h"
#include "screens/kanban/rules/kanban_texts.h"

#include <QTest>

using color_chooser::Channel;
using kanban_colors::Swatch;

Q_DECLARE_METATYPE(Swatch)

namespace {

// Where the palettes keep the colours the cases use.
constexpr qsizetype kNoColorSwatch = 0;
constexpr qsizetype kGreySwatch = 18; // 0xFF78909C, the column palette's last

} // namespace

class TestKanbanColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void darkness_data()
    {
        QTest::addColumn<ColorValue>("color");
        QTest::addColumn<bool>("dark");
        QTest::newRow("blue grey is dark") << ColorValue(0xFF78909C) << true;
        QTest::newRow("mid grey just below the line") << ColorValue(0xFFBBBBBB) << true;
        QTest::newRow("mid grey just above the line") << ColorValue(0xFFBCBCBC) << false;
        QTest::newRow("near white is light") << ColorValue(0xFFF8F9FA) << false;
        QTest::newRow("alpha is ignored: see-through near white")
            << ColorValue(0x00F8F9FA) << false;
        QTest::newRow("alpha is ignored: see-through black") << ColorValue(0x10000000) << true;
    }

    void darkness()
    {
        QFETCH(ColorValue, color);
        QFETCH(bool, dark);
        QCOMPARE(kanban_colors::isColorDark(color), dark);
        QCOMPARE(kanban_colors::takesDarkText(color), !dark);
    }

    // The board's colours all carry white text: "暂无分组" shows white on each of them.
    void everyBoardColorIsDark()
    {
        for (const Swatch &swatch : kanban_colors::boardPalette()) {
            if (swatch)
                QVERIFY2(
                    kanban_colors::isColorDark(*swatch), qPrintable(QString::number(*swatch, 16)));
        }
    }

    void hexText_data()
    {
        QTest::addColumn<ColorValue>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("opaque shows its alpha") << ColorValue(0xFF3B82F6) << "#FF3B82F6";
        QTest::newRow("padded to six digits") << ColorValue(0x00000ABC) << "#000ABC";
        QTest::newRow("seven digits stay seven") << ColorValue(0x0A000000) << "#A000000";
    }

    void hexText()
    {
        QFETCH(ColorValue, color);
        QFETCH(QString, text);
        QCOMPARE(kanban_colors::hexText(color), text);
    }

    void sliders_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("byte");
        QTest::newRow("half rounds away from zero") << 0.5 << 128;
        QTest::newRow("just below a half step") << 0.498 << 127;
        QTest::newRow("ends") << 1.0 << 255;
        QTest::newRow("start") << 0.0 << 0;
    }

    void sliders()
    {
        QFETCH(double, position);
        QFETCH(int, byte);
        QCOMPARE(kanban_colors::channelByte(position), byte);
        QCOMPARE(kanban_texts::sliderText(Channel::green, position),
            QStringLiteral("绿色: %1").arg(byte));
    }

    void slidersAtHalfMixOpaqueGrey()
    {
        const auto chooser = color_chooser::toggleMode(
            color_chooser::start(kanban_colors::columnPalette(), std::nullopt));
        QCOMPARE(color_chooser::currentColorValue(chooser), Swatch(0xFF808080));
        QCOMPARE(kanban_colors::hexText(*color_chooser::currentColorValue(chooser)),
            QStringLiteral("#FF808080"));
    }

    void startingModes_data()
    {
        QTest::addColumn<Swatch>("color");
        QTest::addColumn<bool>("customMode");
        QTest::addColumn<double>("red");
        QTest::addColumn<qsizetype>("marked");
        QTest::newRow("no colour: palette, sliders halfway")
            << Swatch() << false << 0.5 << kNoColorSwatch;
        QTest::newRow("palette colour: palette, sliders at it")
            << Swatch(0xFF78909C) << false << 0x78 / 255.0 << kGreySwatch;
        QTest::newRow("colour off the palette: custom, sliders at it")
            << Swatch(0xFF123456) << true << 0x12 / 255.0 << qsizetype(-1);
    }

    void startingModes()
    {
        QFETCH(Swatch, color);
        QFETCH(bool, customMode);
        QFETCH(double, red);
        QFETCH(qsizetype, marked);
        const auto chooser = color_chooser::start(kanban_colors::columnPalette(), color);
        QCOMPARE(chooser.customMode, customMode);
        QCOMPARE(chooser.red, red);
        QCOMPARE(color_chooser::currentColorValue(chooser), color);
        for (qsizetype i = 0; i < chooser.palette.size(); ++i)
            QCOMPARE(color_chooser::isMarked(chooser, i), i == marked);
    }

    // The mode button switches only the mode; a swatch tap moves the sliders and leaves
    // custom mode.
    void modeSwitchKeepsSelectionAndSliders()
    {
        auto chooser = color_chooser::start(kanban_colors::columnPalette(), 0xFF78909C);
        chooser = color_chooser::toggleMode(chooser);
        chooser = color_chooser::setChannel(chooser, Channel::red, 1.0);
        QCOMPARE(color_chooser::currentColorValue(chooser), Swatch(0xFFFF909C));
        QVERIFY(!color_chooser::isMarked(chooser, kGreySwatch));
        chooser = color_chooser::toggleMode(chooser);
        QCOMPARE(color_chooser::currentColorValue(chooser), Swatch(0xFF78909C));
        QVERIFY(color_chooser::isMarked(chooser, kGreySwatch));
        chooser = color_chooser::toggleMode(chooser);
        QCOMPARE(chooser.red, 1.0);

        chooser = color_chooser::pick(chooser, 1); // 0xFFF8F9FA
        QVERIFY(!chooser.customMode);
        QCOMPARE(chooser.blue, 0xFA / 255.0);
        chooser = color_chooser::pick(chooser, kNoColorSwatch);
        QCOMPARE(color_chooser::currentColorValue(chooser), Swatch());
        QCOMPARE(chooser.blue, 0xFA / 255.0);
    }

    void columnEditArguments_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("steps"); // 0: as started, 1: no-colour swatch, 2: custom mode
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Swatch>("color");
        QTest::newRow("trimmed name, colour kept")
            << "  进行中　" << 0 << true << "进行中" << Swatch(0xFF78909C);
        QTest::newRow("no-colour swatch removes the colour")
            << "进行中" << 1 << true << "进行中" << Swatch();
        QTest::newRow("custom mode saves the sliders")
            << "进行中" << 2 << true << "进行中" << Swatch(0xFF78909C);
        QTest::newRow("blank name saves nothing") << " \t　" << 0 << false << QString() << Swatch();
    }

    void columnEditArguments()
    {
        QFETCH(QString, typed);
        QFETCH(int, steps);
        QFETCH(bool, saves);
        QFETCH(QString, name);
        QFETCH(Swatch, color);
        auto chooser = color_chooser::start(kanban_colors::columnPalette(), 0xFF78909C);
        if (steps == 1)
            chooser = color_chooser::pick(chooser, kNoColorSwatch);
        if (steps == 2)
            chooser = color_chooser::toggleMode(chooser);
        const auto edit = board_actions::columnEdit(typed, chooser);
        QCOMPARE(edit.has_value(), saves);
        if (edit)
            QCOMPARE(*edit, (board_actions::ColumnEdit { name, color }));
    }
};

QTEST_GUILESS_MAIN(TestKanbanColors)

#include "tst_kanban_colors.moc"

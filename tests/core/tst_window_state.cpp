/*
 * Tests window_state. encode writes the bounds and the maximised flag as JSON with decimal points,
 * and decode reads them back. load and optionsFor turn a stored preference into startup options,
 * placeOnScreens fits saved bounds onto screen rects, and save writes the preference. Stored
 * bounds that are missing, malformed or out of range make optionsFor fall back to a centred 400 by
 * 600 window.
 */
#include "models/format_error.h"
#include "models/window_state.h"
#include "platform/preferences.h"

#include <QTemporaryDir>
#include <QTest>

class WindowStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodesWithDecimalPoints()
    {
        // Whole numbers gain ".0" so the values read as doubles, and the keys come in a fixed
        // order.
        QCOMPARE(window_state::encode(QRectF(120, 80, 420, 640), false),
            QStringLiteral(R"({"window_bounds":{"x":120.0,"y":80.0,"width":420.0,)"
                           R"("height":640.0},"window_maximized":false})"));
        QCOMPARE(window_state::encode(QRectF(-8.5, 0, 1936, 1056), true),
            QStringLiteral(R"({"window_bounds":{"x":-8.5,"y":0.0,"width":1936.0,)"
                           R"("height":1056.0},"window_maximized":true})"));
    }

    void readsBackWhatItWrites()
    {
        // Seventeen digits would come back from the JSON reader a bit off; millionths do not.
        const SavedWindowState state = window_state::decode(QStringLiteral(
            R"({"window_bounds":{"x":-0.0000001,"y":1234567.1234567891,"width":420.25,)"
            R"("height":640},"window_maximized":false})"));
        QVERIFY(state.bounds);
        const QString text = window_state::encode(*state.bounds, state.maximized);
        // Six decimals are kept: -0.0000001 comes out as 0.0 with no sign, and 1234567.1234567891
        // as 1234567.123457. A second round trip must give the same text.
        QCOMPARE(text,
            QStringLiteral(R"({"window_bounds":{"x":0.0,"y":1234567.123457,)"
                           R"("width":420.25,"height":640.0},"window_maximized":false})"));
        const SavedWindowState again = window_state::decode(text);
        QCOMPARE(window_state::encode(*again.bounds, again.maximized), text);
    }

    void startupOptions_data()
    {
        // For each stored text, the rows give the size and centring expected from optionsFor, and
        // whether load yields bounds and the maximised flag.
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("centered");
        QTest::addColumn<bool>("hasBounds");
        QTest::addColumn<bool>("maximized");

        const QSize standard(400, 600);
        QTest::newRow("nothing stored") << QString() << standard << true << false << false;
        QTest::newRow("bounds")
            << R"({"window_bounds":{"x":120.0,"y":80.0,"width":420.0,"height":640.0},"window_maximized":false})"
            << QSize(420, 640) << false << true << false;
        QTest::newRow("integers for decimals")
            << R"({"window_bounds":{"x":120,"y":80,"width":420,"height":640}})" << QSize(420, 640)
            << false << true << false;
        // When maximised, the bounds are kept but the window starts at the standard size, centred.
        QTest::newRow("maximised keeps default size")
            << R"({"window_bounds":{"x":0.0,"y":0.0,"width":1920.0,"height":1040.0},"window_maximized":true})"
            << standard << true << true << true;
        QTest::newRow("missing bounds")
            << R"({"window_maximized":false})" << standard << true << false << false;
        QTest::newRow("null bounds")
            << R"({"window_bounds":null})" << standard << true << false << false;
        QTest::newRow("bounds not an object")
            << R"({"window_bounds":[1,2,3,4]})" << standard << true << false << false;
        QTest::newRow("bounds missing height")
            << R"({"window_bounds":{"x":1.0,"y":2.0,"width":500.0}})" << standard << true << false
            << false;
        // A string for x makes the bounds unusable even though the JSON itself is valid.
        QTest::newRow("bounds with text")
            << R"({"window_bounds":{"x":"1","y":2.0,"width":500.0,"height":700.0}})" << standard
            << true << false << false;
        // x near 1e63 is a finite double yet is still rejected, so the options fall back to the
        // standard ones.
        QTest::newRow("beyond any screen")
            << R"({"window_bounds":{"x":1.2177777777777781e+63,"y":80.0,"width":420.0,"height":640.0}})"
            << standard << true << false << false;
        // 1e400 does not fit in a double, so these bounds are dropped.
        QTest::newRow("too large for a double")
            << R"({"window_bounds":{"x":1.0,"y":2.0,"width":1e400,"height":640.0}})" << standard
            << true << false << false;
        // Below the 400 by 600 minimum, the stored size is passed on as it is.
        QTest::newRow("small size passed as is")
            << R"({"window_bounds":{"x":1.0,"y":2.0,"width":300.0,"height":200.0}})"
            << QSize(300, 200) << false << true << false;
    }

    void placedOnScreens_data()
    {
        QTest::addColumn<QRectF>("saved");
        QTest::addColumn<QRect>("placed");

        // Two screens side by side, the primary first; the primary's task bar takes 40 pixels.
        QTest::newRow("fits where it was") << QRectF(120, 80, 420, 640) << QRect(120, 80, 420, 640);
        QTest::newRow("on the second screen")
            << QRectF(2000, 100, 500, 700) << QRect(2000, 100, 500, 700);
        // The window is cut down to the primary screen's usable 1920 by 1040.
        QTest::newRow("larger than any screen")
            << QRectF(0, 0, 32767, 32767) << QRect(0, 0, 1920, 1040);
        QTest::newRow("ten million wide") << QRectF(0, 0, 1e7, 1e7) << QRect(0, 0, 1920, 1040);
        QTest::newRow("far off to the top left")
            << QRectF(-1e7, -1e7, 420, 640) << QRect(0, 0, 420, 640);
        // The window is pushed back so its edges meet the primary's: 1920 − 420 = 1500 and 1040 −
        // 640 = 400.
        QTest::newRow("far off to the bottom right")
            << QRectF(90000, 90000, 420, 640) << QRect(1500, 400, 420, 640);
        // 900 + 640 runs past the usable 1040, so y becomes 1040 − 640 = 400.
        QTest::newRow("partly below the task bar")
            << QRectF(100, 900, 420, 640) << QRect(100, 400, 420, 640);
        // 380 of the 500 pixels lie on the second screen, so the window moves there, to x 1920.
        QTest::newRow("mostly on the second screen")
            << QRectF(1800, 0, 500, 700) << QRect(1920, 0, 500, 700);
        // The height is cut to the second screen's 1024.
        QTest::newRow("taller than the second screen")
            << QRectF(2000, 0, 500, 1200) << QRect(2000, 0, 500, 1024);
        // Edges are kept in as if the window were 400 by 600: 1920 − 400 = 1520 and 1040 − 600 =
        // 440. The 300 by 200 size stays.
        QTest::newRow("small size kept, placed at the minimum size")
            << QRectF(1700, 900, 300, 200) << QRect(1520, 440, 300, 200);
        // A negative size is raised to 1 by 1.
        QTest::newRow("negative size") << QRectF(10, 10, -50, -50) << QRect(10, 10, 1, 1);
    }

    void placedOnScreens()
    {
        QFETCH(QRectF, saved);
        QFETCH(QRect, placed);
        // The primary comes first, with 1040 of its height usable; the second screen sits to its
        // right.
        const QList<QRect> screens { QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024) };
        QCOMPARE(window_state::placeOnScreens(saved, screens), placed);
    }

    void startupOptions()
    {
        QFETCH(QString, stored);
        QFETCH(QSize, size);
        QFETCH(bool, centered);
        QFETCH(bool, hasBounds);
        QFETCH(bool, maximized);
        QTemporaryDir dir;
        // Preferences live in an INI file inside a temporary folder, so the test never touches
        // real settings.
        Preferences preferences(std::make_unique<QSettings>(
            dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat));
        if (!stored.isEmpty())
            preferences.setText(window_state::kPreferenceKey, stored);
        const auto saved = window_state::load(preferences);
        // load gives a value whenever text is stored, even with unusable bounds; only unreadable
        // text gives none.
        QCOMPARE(saved.has_value(), !stored.isEmpty());
        const WindowOptions options = window_state::optionsFor(saved);
        QCOMPARE(options.size, size);
        QCOMPARE(options.centered, centered);
        // The minimum size and the title stay fixed whatever is stored.
        QCOMPARE(options.minimumSize, QSize(400, 600));
        QCOMPARE(options.title, QStringLiteral("Orvella"));
        if (saved) {
            QCOMPARE(saved->bounds.has_value(), hasBounds);
            QCOMPARE(saved->maximized, maximized);
        }
    }

    void unreadableStateLogsAndFallsBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not json") << "window";
        QTest::newRow("not an object") << "[1]";
    }

    void unreadableStateLogsAndFallsBack()
    {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        Preferences preferences(std::make_unique<QSettings>(
            dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat));
        preferences.setText(window_state::kPreferenceKey, stored);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Error loading window state: ")));
        QVERIFY(!window_state::load(preferences));
        // After a failed load, optionsFor of nothing must equal the default WindowOptions.
        QCOMPARE(window_state::optionsFor(std::nullopt), WindowOptions());
    }

    void saveWritesThePreference()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.ini"));
        {
            Preferences preferences(std::make_unique<QSettings>(file, QSettings::IniFormat));
            window_state::save(preferences, QRectF(120, 80, 420, 640), false);
        }
        Preferences reread(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(reread.textValue(window_state::kPreferenceKey),
            window_state::encode(QRectF(120, 80, 420, 640), false));
    }
};

QTEST_GUILESS_MAIN(WindowStateTest)
#include "tst_window_state.moc"

#include "models/format_error.h"
#include "models/json_text.h"

#include <QtTest>

// The element-by-element reader must accept exactly the arrays the whole-text parser accepts.
class JsonTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryElementInOrder_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("elements");
        QTest::newRow("empty") << QByteArray("[]") << QString();
        QTest::newRow("empty with space") << QByteArray(" \r\n[ \t]\n") << QString();
        QTest::newRow("numbers") << QByteArray("[1,2,3]") << QStringLiteral("1|2|3");
        QTest::newRow("spaced") << QByteArray("[ 1 ,\n\"a,]\" , {\"k\":[1,2]} ]\n")
                                << QStringLiteral("1|\"a,]\"|{\"k\":[1,2]}");
        QTest::newRow("nested arrays") << QByteArray("[[],[[]]]") << QStringLiteral("[]|[[]]");
    }

    void readsEveryElementInOrder()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, elements);
        QStringList seen;
        json_text::forEachArrayElement(text, "not an array", [&](const boost::json::value &v) {
            seen.append(QString::fromStdString(boost::json::serialize(v)));
        });
        QCOMPARE(seen.join(QLatin1Char('|')), elements);
    }

    void rejectsWhatIsNotOneArray_data()
    {
        QTest::addColumn<QByteArray>("text");
        for (const char *text :
            { "", "  ", "{}", "1", "[", "[1", "[12", "[1,", "[1,]", "[,1]", "[1 2]", "[1]x",
                "[1] [2]", "[]]", "[{\"a\":1]", "[\"a]", "\xEF\xBB\xBF[]", "[1]//" })
            QTest::newRow(text) << QByteArray(text);
    }

    void rejectsWhatIsNotOneArray()
    {
        QFETCH(QByteArray, text);
        QVERIFY_THROWS_EXCEPTION(FormatError,
            json_text::forEachArrayElement(
                text, "not an array", [](const boost::json::value &) {}));
    }
};

QTEST_GUILESS_MAIN(JsonTextTest)
#include "tst_json_text.moc"

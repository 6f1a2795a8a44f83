/*
 * Tests json_text::forEachArrayElement, which calls back once for each element of one top-level
 * JSON array, read from a whole text, from a function handing out pieces, or from a QIODevice. The
 * same elements are expected however the text is cut into pieces, and anything other than exactly
 * one array must throw FormatError.
 */
#include "models/format_error.h"
#include "models/json_text.h"

#include <QtTest>

namespace {

// The text handed out `size` bytes at a time, as a file is read.
json_text::TextPieces piecesOf(const QByteArray &text, qsizetype size)
{
    // Captures a copy of the text and a mutable offset; each call returns the next slice of at
    // most `size` bytes, so "[12]" in pieces of 3 gives "[12", "]" and then an empty view.
    return [text, size, at = qsizetype(0)]() mutable {
        const std::string_view piece(text.constData() + at, size_t(qMin(size, text.size() - at)));
        at += qsizetype(piece.size());
        return piece;
    };
}

// Each element serialised by boost::json and joined with '|', the form the expected strings use.
QString elementsOf(const json_text::TextPieces &pieces)
{
    QStringList seen;
    json_text::forEachArrayElement(pieces, "not an array", [&](const boost::json::value &v) {
        seen.append(QString::fromStdString(boost::json::serialize(v)));
    });
    return seen.join(QLatin1Char('|'));
}

} // namespace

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
        // Whitespace before, inside and after the brackets must not yield any element.
        QTest::newRow("empty with space") << QByteArray(" \r\n[ \t]\n") << QString();
        QTest::newRow("numbers") << QByteArray("[1,2,3]") << QStringLiteral("1|2|3");
        QTest::newRow("spaced") << QByteArray("[ 1 ,\n\"a,]\" , {\"k\":[1,2]} ]\n")
                                << QStringLiteral("1|\"a,]\"|{\"k\":[1,2]}");
        QTest::newRow("nested arrays") << QByteArray("[[],[[]]]") << QStringLiteral("[]|[[]]");
        // Editors on Windows begin UTF-8 text with one; pieces may end inside it.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[1]") << QStringLiteral("1");
    }

    void readsEveryElementInOrder()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, elements);
        // Wherever the pieces of a file end, even inside a number or a name.
        for (const qsizetype size : { text.size() + 1, qsizetype(1), qsizetype(2), qsizetype(3) })
            QCOMPARE(elementsOf(piecesOf(text, size)), elements);
    }

    void readsADeviceAPieceAtATime()
    {
        QByteArray text("[");
        QStringList expected;
        // The expected list is built alongside the text, one object per element.
        for (int i = 0; i < 20'000; ++i) {
            const QByteArray element = "{\"n\":" + QByteArray::number(i) + "}";
            text += (i > 0 ? "," : "") + element;
            expected.append(QString::fromLatin1(element));
        }
        text += "]";
        // A read-only QBuffer over the text stands in for a file.
        QBuffer device(&text);
        device.open(QIODevice::ReadOnly);
        QStringList seen;
        json_text::forEachArrayElement(device, "not an array", [&](const boost::json::value &v) {
            seen.append(QString::fromStdString(boost::json::serialize(v)));
        });
        QCOMPARE(seen, expected);
    }

    void rejectsWhatIsNotOneArray_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Truncated arrays, stray commas, trailing text, a second array, a broken literal, a
        // comment, and a byte-order mark that is cut short, stands alone or follows the array.
        for (const char *text : { "", "  ", "{}", "1", "[", "[1", "[12", "[1,", "[1,]", "[,1]",
                 "[1 2]", "[1]x", "[1] [2]", "[]]", "[{\"a\":1]", "[\"a]", "\xEF\xBB[]", "\xEF[]",
                 "\xEF\xBB\xBF", "[]\xEF\xBB\xBF", "[1]//", "[tru]", "[1}", "{} x" })
            QTest::newRow(text) << QByteArray(text);
    }

    void rejectsWhatIsNotOneArray()
    {
        QFETCH(QByteArray, text);
        // The whole text at once must throw, and so must the text handed out one and two bytes at
        // a time.
        QVERIFY_THROWS_EXCEPTION(FormatError,
            json_text::forEachArrayElement(
                text, "not an array", [](const boost::json::value &) {}));
        for (const qsizetype size : { 1, 2 })
            QVERIFY_THROWS_EXCEPTION(FormatError, elementsOf(piecesOf(text, size)));
    }
};

QTEST_GUILESS_MAIN(JsonTextTest)
#include "tst_json_text.moc"

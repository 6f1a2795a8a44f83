#include "models/shown_text.h"

#include <QTest>

namespace {

const QString kEmoji = QStringLiteral("🏃"); // two UTF-16 units

} // namespace

class TestShownText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("maxLength");
        QTest::addColumn<QString>("shown");

        QTest::newRow("empty") << QString() << qsizetype(5) << QString();
        QTest::newRow("short") << "写周报" << qsizetype(5) << "写周报";
        QTest::newRow("exactly the most") << "12345" << qsizetype(5) << "12345";
        QTest::newRow("one more") << "123456" << qsizetype(5) << "1234…";
        QTest::newRow("a pair not split") << "123" + kEmoji + "6" << qsizetype(5) << "123…";
        QTest::newRow("a pair kept whole")
            << "12" + kEmoji + "56" << qsizetype(5) << "12" + kEmoji + "…";
        QTest::newRow("a megabyte without a space")
            << QString(1 << 20, QLatin1Char('x')) << shown_text::kMaxShownLength
            << QString(shown_text::kMaxShownLength - 1, QLatin1Char('x')) + "…";
    }

    void bounded()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, maxLength);
        QFETCH(QString, shown);
        QCOMPARE(shown_text::bounded(text, maxLength), shown);
        QVERIFY(shown_text::bounded(text, maxLength).size() <= maxLength);
    }

    void boundedListsBoundEachText()
    {
        const QString blob(shown_text::kMaxShownLength + 1, QLatin1Char('x'));
        const QStringList shown = shown_text::bounded(QStringList { "工作", blob });
        QCOMPARE(shown.first(), QStringLiteral("工作"));
        QCOMPARE(shown.last().size(), shown_text::kMaxShownLength);
        QVERIFY(shown.last().endsWith(QChar(0x2026)));
    }

    void cut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");

        QTest::newRow("short") << "写周报"
                               << "写周报";
        QTest::newRow("exactly the most") << "1234"
                                          << "1234";
        QTest::newRow("longer") << "123456"
                                << "1234";
        QTest::newRow("a pair not split") << "123" + kEmoji << "123";
    }

    void cut()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(shown_text::cut(text, 4), kept);
    }
};

QTEST_GUILESS_MAIN(TestShownText)
#include "tst_shown_text.moc"

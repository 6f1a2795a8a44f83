#include "platform/notification_text.h"

#include <QTest>

class NotificationTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void body_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain server") << "<b>x</b> & y" << false << "<b>x</b> & y";
        QTest::newRow("markup server") << "<b>x</b> & y" << true << "&lt;b&gt;x&lt;/b&gt; &amp; y";
        QTest::newRow("already an entity") << "&amp;" << true << "&amp;amp;";
        QTest::newRow("quotes and lines stay") << "\"a\"\n'b'" << true << "\"a\"\n'b'";
    }

    void body()
    {
        QFETCH(QString, body);
        QFETCH(bool, markup);
        QFETCH(QString, sent);
        QCOMPARE(notificationBody(body, markup), sent);
    }
};

QTEST_GUILESS_MAIN(NotificationTextTest)
#include "tst_notification_text.moc"

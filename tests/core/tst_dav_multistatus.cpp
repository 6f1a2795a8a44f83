/*
 * Tests dav_multistatus::parse against recorded WebDAV multistatus answers and against input it
 * must refuse. Each fixture is read from the CalDAV test data, parsed, and flattened by summary
 * into one text line per resource, so a whole answer compares as a string list. When parse refuses
 * input it returns an empty result and sets the error text.
 */
#include "sync/dav_multistatus.h"

#include <QFile>
#include <QTest>

namespace {

// Reads a named fixture from the caldav test data folder; a missing file stops the whole run with
// qFatal rather than failing one test.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ORVELLA_TEST_DATA "/caldav/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// One line per resource: what the client reads of it.
QStringList summary(const DavMultistatus &answer)
{
    // Each part is added only when the parser set that field, so an absent field and an empty one
    // look the same. components is the exception: a set component list adds its part even when
    // empty.
    QStringList lines;
    for (const DavResource &resource : answer.resources) {
        QStringList parts { resource.href, QString::number(resource.status) };
        if (!resource.etag.isEmpty())
            parts << QStringLiteral("etag=") + resource.etag;
        if (!resource.displayName.isEmpty())
            parts << QStringLiteral("name=") + resource.displayName;
        if (resource.isCalendar)
            parts << QStringLiteral("calendar");
        if (resource.components)
            parts << QStringLiteral("components=") + resource.components->join(QLatin1Char(','));
        if (!resource.principalHref.isEmpty())
            parts << QStringLiteral("principal=") + resource.principalHref;
        if (!resource.homeSetHrefs.isEmpty())
            parts << QStringLiteral("home=") + resource.homeSetHrefs.join(QLatin1Char(','));
        if (!resource.syncToken.isEmpty())
            parts << QStringLiteral("token=") + resource.syncToken;
        if (!resource.ctag.isEmpty())
            parts << QStringLiteral("ctag=") + resource.ctag;
        if (!resource.calendarData.isEmpty())
            parts << QStringLiteral("data=%1 bytes").arg(resource.calendarData.size());
        lines << parts.join(QLatin1Char(' '));
    }
    // The report-wide sync token, if any, comes after all the resources.
    if (!answer.syncToken.isEmpty())
        lines << QStringLiteral("report token=") + answer.syncToken;
    return lines;
}

} // namespace

class TestDavMultistatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsRecordedAnswers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // In the home listing, properties under a 404 propstat leave their fields unset, and a
        // calendar that declares no component set gets no components part.
        QTest::newRow("a home: a 404 propstat says nothing; an unsaid component set stays unset")
            << "home_listing.xml"
            << QStringList {
                   "/alice/ 200 name=alice",
                   "/alice/tasks%20list/ 200 name=工作 & 家 calendar components=VTODO "
                   "token=http://radicale.org/ns/sync/abc ctag=\"ctag-1\"",
                   "/alice/events/ 200 name=Events calendar components=VEVENT",
                   "/alice/anything/ 200 name=Anything calendar",
                   "/alice/contacts/ 200",
               };
        // A removed member shows as a 404 resource with no other fields.
        QTest::newRow("a sync report: changed, removed and the new token")
            << "sync_report.xml"
            << QStringList { "/alice/tasks/a.ics 200 etag=\"e-a2\"",
                   "/alice/tasks/ 200 etag=\"the-list\"", "/alice/tasks/gone.ics 404",
                   "report token=http://radicale.org/ns/sync/def" };
        // Hrefs are kept as given, full URLs included, and calendar data is shown as its byte
        // count.
        QTest::newRow("a multiget: full URL hrefs, escaped text, a missing member")
            << "multiget.xml"
            << QStringList { "http://127.0.0.1:5232/alice/tasks/a.ics 200 etag=\"e-a2\" "
                             "data=98 bytes",
                   "/alice/tasks/missing.ics 404" };
        QTest::newRow("the principal")
            << "principal.xml" << QStringList { "/.well-known/caldav 200 principal=/alice/" };
        QTest::newRow("the home set")
            << "home_set.xml" << QStringList { "/alice/ 200 home=/alice/" };
    }

    void readsRecordedAnswers()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QString error;
        const auto answer = dav_multistatus::parse(fixture(file), &error);
        // The error text, when set, becomes the failure message.
        QVERIFY2(answer, qPrintable(error));
        QCOMPARE(summary(*answer), expected);
    }

    void keepsCalendarTextExact()
    {
        const auto answer
            = dav_multistatus::parse(fixture(QStringLiteral("multiget.xml")), nullptr);
        QVERIFY(answer);
        // Escaped angle brackets come back as characters, while CRLF line ends and UTF-8 text stay
        // byte for byte.
        QCOMPARE(answer->resources.first().calendarData,
            QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nUID:a\r\n"
                       "SUMMARY:买 <牛奶>\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"));
    }

    void refusesWhatIsNoMultistatus_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("BEGIN:VCALENDAR\r\n");
        QTest::newRow("HTML error page") << QByteArray("<html><body>500</body></html>");
        // Input that ends inside an open element must be refused, not read as far as it goes.
        QTest::newRow("cut off") << QByteArray(
            "<multistatus xmlns=\"DAV:\"><response><href>/a</href><propstat>");
        QTest::newRow("junk after the root")
            << QByteArray("<multistatus xmlns=\"DAV:\"></multistatus><other/>");
        // Each entity repeats the one before it ten times, so the href would grow to 10 × 10⁴ =
        // 100000 characters; parse must refuse it.
        QTest::newRow("entities that grow without end")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                          "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                          "<multistatus xmlns=\"DAV:\"><response><href>&e;</href>"
                          "</response></multistatus>");
    }

    void refusesWhatIsNoMultistatus()
    {
        QFETCH(QByteArray, text);
        QString error;
        QVERIFY(!dav_multistatus::parse(text, &error));
        // A refusal must come with an explanation.
        QVERIFY(!error.isEmpty());
    }

    void neverReadsAnExternalEntity()
    {
        const QByteArray text("<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY x SYSTEM "
                              "\"file:///etc/hostname\">]><multistatus xmlns=\"DAV:\"><response>"
                              "<href>/a</href><propstat><prop><getetag>&x;</getetag></prop>"
                              "</propstat></response></multistatus>");
        const auto answer = dav_multistatus::parse(text, nullptr);
        // Refusing the document or dropping the resource both pass; otherwise the etag must stay
        // empty, which shows the entity's file was not read.
        if (answer && !answer->resources.isEmpty())
            QCOMPARE(answer->resources.first().etag, QString());
    }
};

QTEST_GUILESS_MAIN(TestDavMultistatus)
#include "tst_dav_multistatus.moc"

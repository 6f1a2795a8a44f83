#include "platform/desktop/hand_over.h"

#include <QLocalServer>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <future>

// A later start asks the running program over a local socket and waits for its answer, which
// may come only when work off the event loop has finished; a late answer to an asker that has
// given up must go nowhere.
class HandOverTest : public QObject
{
    Q_OBJECT

private:
    // Asks from a thread of its own, as a later start does from its own process, while this
    // thread's event loop serves the server.
    static std::optional<QByteArray> askWhileServing(
        const QString &serverName, const QByteArray &request, int answerMs)
    {
        auto asked = std::async(
            std::launch::async, [=] { return hand_over::ask(serverName, request, answerMs); });
        while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QTest::qWait(10);
        return asked.get();
    }

private Q_SLOTS:
    void answeredWhenTheWorkIsDone_data()
    {
        QTest::addColumn<int>("answerAfterMs");
        QTest::addColumn<int>("askerWaitsMs");
        QTest::addColumn<bool>("answered");
        QTest::newRow("at once") << 0 << 3000 << true;
        QTest::newRow("later, while the asker waits") << 400 << 3000 << true;
        QTest::newRow("after the asker gave up") << 800 << 200 << false;
        QTest::newRow("never") << -1 << 300 << false;
    }

    void answeredWhenTheWorkIsDone()
    {
        QFETCH(int, answerAfterMs);
        QFETCH(int, askerWaitsMs);
        QFETCH(bool, answered);
        const QString name = QStringLiteral("orvella-hand-over-test-")
            + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QLocalServer server;
        QVERIFY(server.listen(name));
        QByteArrayList requests;
        hand_over::Reply pendingReply;
        hand_over::answerRequestsLater(
            server, [&](const QByteArray &request, const hand_over::Reply &reply) {
                requests.append(request);
                if (answerAfterMs == 0)
                    reply("done " + request);
                else if (answerAfterMs > 0)
                    QTimer::singleShot(
                        answerAfterMs, &server, [reply, request] { reply("done " + request); });
                else
                    pendingReply = reply;
            });

        const auto answer = askWhileServing(name, "import a.ics", askerWaitsMs);

        QCOMPARE(requests, QByteArrayList { "import a.ics" });
        QCOMPARE(answer.has_value(), answered);
        if (answered)
            QCOMPARE(*answer, QByteArray("done import a.ics"));
        // A late answer, to an asker whose line is gone by now, is dropped without harm.
        QTest::qWait(std::max(answerAfterMs, 0) + 100);
        if (pendingReply)
            pendingReply("done late");
    }

    void nobodyListening()
    {
        QVERIFY(!hand_over::ask(QStringLiteral("orvella-hand-over-test-nobody"), "x", 200));
    }
};

QTEST_MAIN(HandOverTest)
#include "tst_hand_over.moc"

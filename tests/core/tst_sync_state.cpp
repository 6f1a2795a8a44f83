/*
 * Checks the JSON form of the sync state and the file that stores it. sync_state::toJson and
 * fromJson must round-trip a full sample byte for byte and must throw on input they cannot read.
 * SyncStateFile reads from a folder given by a callback. It starts from an empty state when its
 * file is missing or unreadable, and it sets an unreadable file aside under a new name.
 */
#include "sync/sync_state.h"
#include "sync/sync_state_file.h"
#include "test_store.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills in non-ASCII names, a quoted etag, an href with a space, raw server text with CRLF line
// ends, and an item holding only a local change time. This gives the round trip awkward values to
// keep.
SyncState sample()
{
    SyncState state;
    state.enabled = true;
    state.serverUrl = QStringLiteral("https://dav.example.com/");
    state.userName = QStringLiteral("alice");
    state.listUrl = QStringLiteral("https://dav.example.com/alice/tasks/");
    state.listName = QStringLiteral("工作");
    state.syncToken = QStringLiteral("http://radicale.org/ns/sync/abc");
    state.lastSyncedAt = LocalDateTime(2025, 3, 7, 10, 32, 5, 1, 2);
    SyncItem synced;
    synced.href = QStringLiteral("/alice/tasks/id 1.ics");
    synced.etag = QStringLiteral("\"e1\"");
    Todo todo = makeTodo(QStringLiteral("id-1"), QStringLiteral("买牛奶"));
    todo.completedDates = CompletedDates { QStringLiteral("2025-03-07") };
    todo.completedTimestamps.insert(
        QStringLiteral("2025-03-07"), QStringLiteral("2025-03-07T09:00:00.000"));
    synced.base = todo;
    synced.serverText = "BEGIN:VCALENDAR\r\nX-OTHER;X=1:中文\r\nEND:VCALENDAR\r\n";
    synced.localChangedAt = LocalDateTime(2025, 3, 7, 11, 0);
    state.items.insert(QStringLiteral("id-1"), synced);
    SyncItem unsent;
    unsent.localChangedAt = LocalDateTime(2025, 3, 7, 12, 0);
    state.items.insert(QStringLiteral("id-2"), unsent);
    // Across the two entries, the third leftOut field is given both true and false.
    state.leftOut.insert(QStringLiteral("/alice/tasks/every-second-day.ics"),
        { QStringLiteral("\"e7\""), QStringLiteral("every-second-day"), true });
    state.leftOut.insert(QStringLiteral("/alice/tasks/meeting.ics"),
        { QStringLiteral("\"e8\""), QStringLiteral("meeting"), false });
    return state;
}

} // namespace

class TestSyncState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBackWhatItWrote()
    {
        const SyncState state = sample();
        const QByteArray text = sync_state::toJson(state);
        QCOMPARE(sync_state::fromJson(text), state);
        // Serialising the parsed state again must give the same bytes, so toJson's output is
        // stable.
        QCOMPARE(sync_state::toJson(sync_state::fromJson(text)), text);
    }

    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{");
        QTest::newRow("an array") << QByteArray("[]");
        // Parses as JSON, but its version number is above the 1 used by the readable rows.
        QTest::newRow("a version from the future") << QByteArray("{\"version\":2}");
        // Well-formed with a known version, but the base holds a number where a to-do is expected.
        QTest::newRow("a base that is no to-do")
            << QByteArray("{\"version\":1,\"items\":{\"a\":{\"base\":{\"id\":1}}}}");
    }

    void refusesWhatItCannotRead()
    {
        QFETCH(QByteArray, text);
        QVERIFY_THROWS_EXCEPTION(std::exception, sync_state::fromJson(text));
    }

    // Read when asked, or read ahead on a worker thread as at start-up: the same either way.
    void theFileStartsFreshAndKeepsAnUnreadableOneAside_data()
    {
        QTest::addColumn<bool>("readAhead");
        QTest::newRow("read when asked") << false;
        QTest::newRow("read ahead") << true;
    }

    void theFileStartsFreshAndKeepsAnUnreadableOneAside()
    {
        QFETCH(bool, readAhead);
        // With readAhead, startLoading() begins the read early and load() then gives its result.
        // Both paths must give the same states.
        const auto load = [readAhead](SyncStateFile &file) {
            if (readAhead)
                file.startLoading();
            return file.load();
        };
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("state"));
        {
            // The callback returns the folder, and the state file itself is caldav-sync.json
            // inside it.
            SyncStateFile file([path] { return path; });
            QCOMPARE(load(file), SyncState {});
            file.save(sample());
            QCOMPARE(load(file), sample());
        }
        QFile broken(path + QStringLiteral("/caldav-sync.json"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"version\":1,\"items\":");
        broken.close();
        SyncStateFile file([path] { return path; });
        // Registered before load() so the expected warning is consumed rather than printed. Qt
        // Test fails the test if the warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error loading sync state: .*"));
        QCOMPARE(load(file), SyncState {});
        file.save(SyncState {});
        // The folder is listed only after waitForWrites() returns, so the new file is on disk.
        file.waitForWrites();
        const QStringList names = QDir(path).entryList(QDir::Files);
        // One fresh state file, plus the broken one kept under a name containing .unreadable-.
        QCOMPARE(names.size(), 2);
        QVERIFY(names.filter(QStringLiteral(".unreadable-")).size() == 1);
    }
};

QTEST_GUILESS_MAIN(TestSyncState)
#include "tst_sync_state.moc"

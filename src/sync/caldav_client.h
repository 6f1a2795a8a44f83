#pragma once

#include "platform/http_transport.h"
#include "sync/dav_multistatus.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

// Why a request to the calendar server gave no usable answer. The detail is for the log; it
// never holds a password, because no request's headers are ever put into it.
struct CalDavError
{
    enum class Kind {
        none,
        invalidAddress,
        plainHttpRefused,
        unreachable,
        untrustedCertificate,
        timedOut,
        // 401: the user name or the password is wrong.
        unauthorized,
        // 404 or 410 on the list itself: it was removed on the server.
        notFound,
        // 412: the resource changed on the server since its ETag was read.
        preconditionFailed,
        // 5xx.
        serverError,
        // A malformed, unexpected or oversized answer.
        badResponse,
        // No calendar home or principal could be found.
        noCalendarHome,
        // Any other status.
        refused,
    };

    Kind kind = Kind::none;
    int status = 0;
    QString detail;

    bool ok() const { return kind == Kind::none; }
};

template <typename T> struct CalDavResult
{
    CalDavError error;
    T value {};

    bool ok() const { return error.ok(); }
};

struct CalDavAccount
{
    QUrl server;
    QString userName;
    QString password;
};

// A collection on the server that can hold to-dos.
struct TodoList
{
    QUrl url;
    QString name;
    QString syncToken;
    QString ctag;
    friend bool operator==(const TodoList &, const TodoList &) = default;
};

struct Discovery
{
    QUrl principal;
    QUrl home;
    QList<TodoList> lists;
};

// One resource of a list as the server holds it: its address path (decoded), its ETag and,
// when fetched, its iCalendar text, which the client does not look into.
struct RemoteResource
{
    QString href;
    QString etag;
    QByteArray text;
    friend bool operator==(const RemoteResource &, const RemoteResource &) = default;
};

// What changed on the server since the last sync: the changed resources with their texts,
// the removed hrefs and the token to ask from next time (empty when the server has none).
struct RemoteChanges
{
    QList<RemoteResource> changed;
    QStringList removed;
    QString syncToken;
};

// A CalDAV client (RFC 4791) over a transport: discovery, lists, reading changes by sync token
// (RFC 6578) or by ETags, and conditional writes. Every call is asynchronous and answers once.
// The password goes only to the configured server's origin; a redirect elsewhere is followed
// without it. A client that is destroyed answers nothing more.
class CalDavClient
{
public:
    template <typename T> using Reply = std::function<void(const CalDavResult<T> &result)>;

    struct Limits
    {
        int maxRedirects = 5;
        // hrefs per calendar-multiget, which bounds every answer's size.
        int multigetBatch = 200;
        // Answers at least this long are read on a worker thread: thousands of entries take the
        // UI thread longer than a frame. A shorter one is read at once, which is quicker than
        // handing it over.
        qsizetype readAtOnceBytes = 128 * 1024;
    };

    CalDavClient(HttpTransport &transport, CalDavAccount account);
    CalDavClient(HttpTransport &transport, CalDavAccount account, Limits limits);
    ~CalDavClient();

    CalDavClient(const CalDavClient &) = delete;
    CalDavClient &operator=(const CalDavClient &) = delete;

    const CalDavAccount &account() const { return m_account; }

    // /.well-known/caldav (or the address itself) → principal → calendar home → the lists
    // whose supported components include VTODO.
    void discover(Reply<Discovery> reply);
    // The lists of a calendar home that hold to-dos.
    void todoLists(const QUrl &home, Reply<QList<TodoList>> reply);
    // MKCALENDAR of a new to-do list named `name` in `home`, under a fresh path.
    void makeTodoList(const QUrl &home, const QString &name, Reply<TodoList> reply);
    // The list's name and current tokens; Kind::notFound when it is gone.
    void listInfo(const QUrl &list, Reply<TodoList> reply);
    // Changes since `syncToken` by sync-collection; with no token, or when the server has no
    // sync support or forgot the token, by comparing every ETag with `known` (href → ETag).
    void fetchChanges(const QUrl &list, const QString &syncToken,
        const QHash<QString, QString> &known, Reply<RemoteChanges> reply);
    // The ETag of every resource of the list.
    void listEtags(const QUrl &list, Reply<QList<RemoteResource>> reply);
    // ETags and texts of `hrefs`, fetched in batches; hrefs the server lacks are left out.
    void multiget(const QUrl &list, const QStringList &hrefs, Reply<QList<RemoteResource>> reply);
    void get(const QString &href, Reply<RemoteResource> reply);
    // PUT of an iCalendar text: with `ifMatch`, only over that version (412 when it changed);
    // without, only when nothing is there yet. Answers the new ETag, empty when the server
    // did not say (then it may have changed the text and the caller reads it back).
    void put(const QString &href, const QByteArray &text, const std::optional<QString> &ifMatch,
        Reply<QString> reply);
    // DELETE over that version; a resource already gone counts as deleted.
    void remove(const QString &href, const QString &ifMatch, Reply<bool> reply);

private:
    using Raw = std::function<void(const CalDavError &error, const HttpResponse &response)>;

    struct Exchange;
    void send(HttpRequest request, Raw done);
    void sendHop(std::shared_ptr<Exchange> exchange);
    QUrl urlOf(const QString &href) const;
    void propfind(const QUrl &url, int depth, const QByteArray &body,
        std::function<void(const CalDavError &, const DavMultistatus &)> done);
    void discoverFrom(QList<QUrl> candidates, Reply<Discovery> reply);
    void syncCollection(const QUrl &list, const QString &token,
        const QHash<QString, QString> &known, int round, Reply<RemoteChanges> reply);
    void changesByEtags(
        const QUrl &list, const QHash<QString, QString> &known, Reply<RemoteChanges> reply);
    void fetchChanged(const QUrl &list, RemoteChanges changes, const QStringList &hrefs,
        Reply<RemoteChanges> reply);
    // Runs `read` over an answer of `size` bytes, on a worker thread when it is long, then
    // `then` on this client's thread, unless the client is gone by then.
    void readAnswer(qsizetype size, std::function<void()> read, std::function<void()> then);
    // The list's members that a multistatus answer names, read as readAnswer reads.
    void readMembersOf(
        const QByteArray &body, const QUrl &list, bool withData, Reply<QList<RemoteResource>> then);

    HttpTransport &m_transport;
    CalDavAccount m_account;
    Limits m_limits;
    // Answers that arrive after the client is gone find this expired and are dropped.
    std::shared_ptr<char> m_alive;
    // Receives, on this client's thread, what was read off it; results still on their way
    // when the client goes are dropped with it.
    std::unique_ptr<QObject> m_home = std::make_unique<QObject>();
    std::vector<std::future<void>> m_reading;
};

/*
 * Talks CalDAV to one account's server over an HttpTransport; every call is asynchronous and ends
 * in a Reply callback. Requests pass through send and sendHop, which check the address, add Basic
 * credentials only for the account's own origin, follow redirects up to a limit and drop answers
 * that arrive after the client is gone. discover walks candidate URLs to a principal, its calendar
 * home and the to-do lists there. fetchChanges uses a sync-collection report, falls back to a full
 * listing or to comparing ETags, and fetches changed members with batched multigets. Large answers
 * are parsed off the calling thread by readAnswer.
 */
#include "caldav_client.h"

#include "storage/background_thread.h"
#include "sync/dav_address.h"
#include "sync/dav_requests.h"

#include <QSet>
#include <QUuid>

#include <chrono>

namespace {

const QByteArray kXml = QByteArrayLiteral("application/xml; charset=utf-8");
const QByteArray kCalendar = QByteArrayLiteral("text/calendar; charset=utf-8");

CalDavError errorOf(CalDavError::Kind kind, int status, QString detail)
{
    return CalDavError { kind, status, std::move(detail) };
}

// 401 is unauthorized, 404 and 410 are notFound, 412 is preconditionFailed and 500 or above is
// serverError; anything else, a 403 for example, is refused.
CalDavError errorForStatus(int status)
{
    const QString detail = QStringLiteral("HTTP status %1").arg(status);
    if (status == 401)
        return errorOf(CalDavError::Kind::unauthorized, status, detail);
    if (status == 404 || status == 410)
        return errorOf(CalDavError::Kind::notFound, status, detail);
    if (status == 412)
        return errorOf(CalDavError::Kind::preconditionFailed, status, detail);
    if (status >= 500)
        return errorOf(CalDavError::Kind::serverError, status, detail);
    return errorOf(CalDavError::Kind::refused, status, detail);
}

// tooLarge counts as a bad answer rather than a transport fault; none and other fall through to a
// generic unreachable error.
CalDavError errorForFailure(HttpResponse::Failure failure)
{
    switch (failure) {
    case HttpResponse::Failure::unreachable:
        return errorOf(CalDavError::Kind::unreachable, 0, QStringLiteral("server unreachable"));
    case HttpResponse::Failure::untrustedCertificate:
        return errorOf(
            CalDavError::Kind::untrustedCertificate, 0, QStringLiteral("certificate not trusted"));
    case HttpResponse::Failure::timedOut:
        return errorOf(CalDavError::Kind::timedOut, 0, QStringLiteral("no answer in time"));
    case HttpResponse::Failure::tooLarge:
        return errorOf(CalDavError::Kind::badResponse, 0, QStringLiteral("answer too large"));
    case HttpResponse::Failure::none:
    case HttpResponse::Failure::other:
        break;
    }
    return errorOf(CalDavError::Kind::unreachable, 0, QStringLiteral("transfer failed"));
}

CalDavError addressError(dav_address::Check check, const QUrl &url)
{
    // User info and query are stripped, so credentials written into the address never reach the
    // error text.
    const QString where = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    if (check == dav_address::Check::plainHttpRefused)
        return errorOf(CalDavError::Kind::plainHttpRefused, 0,
            QStringLiteral("plain http refused for %1").arg(where));
    return errorOf(CalDavError::Kind::invalidAddress, 0,
        QStringLiteral("not a usable address: %1").arg(where));
}

// Only these five statuses are followed; 300 and 304 are handled as ordinary answers.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool holdsTodos(const DavResource &resource)
{
    // A calendar that does not say which components it takes takes them all (RFC 4791 5.2.3).
    return resource.isCalendar
        && (!resource.components || resource.components->contains(QStringLiteral("VTODO")));
}

TodoList listOf(const QUrl &url, const DavResource &resource)
{
    return TodoList { url, resource.displayName, resource.syncToken, resource.ctag };
}

// The href as it goes into a request body: its path, percent-encoded.
QString wireHref(const QString &pathKey)
{
    // Slashes stay as they are and everything else that needs it is encoded: "/cal/a b.ics"
    // becomes "/cal/a%20b.ics".
    return QString::fromLatin1(QUrl::toPercentEncoding(pathKey, "/"));
}

// A sync-collection answer read: what changed, what to fetch, and whether the server sent only
// part of the changes.
struct SyncListing
{
    CalDavError error;
    RemoteChanges changes;
    QStringList toFetch;
    bool truncated = false;
};

// known maps each member's path key to the ETag held for it; an empty token means the answer is a
// full listing.
SyncListing readSyncListing(const QByteArray &body, const QUrl &list, const QString &token,
    const QHash<QString, QString> &known)
{
    SyncListing listing;
    QString why;
    const auto parsed = dav_multistatus::parse(body, &why);
    if (!parsed) {
        listing.error = errorOf(CalDavError::Kind::badResponse, 207, why);
        return listing;
    }
    listing.changes.syncToken = parsed->syncToken;
    QSet<QString> listed;
    const QString listKey = dav_address::pathKey(list);
    for (const DavResource &resource : parsed->resources) {
        const QString key = dav_address::pathKey(dav_address::resolve(list, resource.href));
        // The list itself appears in the answer; a 507 on that entry means the server cut the
        // listing short.
        if (key == listKey) {
            listing.truncated = listing.truncated || resource.status == 507;
            continue;
        }
        // Some servers list collections among the members; none holds a to-do.
        if (key.endsWith(QLatin1Char('/')))
            continue;
        // A full listing may name long-gone members too; what it leaves out counts.
        if (resource.status == 404) {
            // In an incremental answer a 404 is a removal; in a full listing removals come from
            // what is missing, so the 404 is ignored here.
            if (!token.isEmpty())
                listing.changes.removed.append(key);
        } else if (resource.status == 200) {
            listed.insert(key);
            // Fetched when the server gives no ETag or a different one: known "\"1\"" against
            // listed "\"2\"" fetches the member.
            if (resource.etag.isEmpty() || known.value(key) != resource.etag)
                listing.toFetch.append(key);
        }
    }
    // A full listing (no token) also tells what is gone: whatever it did not name.
    if (token.isEmpty()) {
        for (auto it = known.cbegin(); it != known.cend(); ++it) {
            if (!listed.contains(it.key()))
                listing.changes.removed.append(it.key());
        }
    }
    return listing;
}

// The members of the list that a multistatus answer names, with their ETags and, with
// `withData`, only those that came with their calendar data.
CalDavResult<QList<RemoteResource>> readMembers(
    const QByteArray &body, const QUrl &list, bool withData)
{
    QString why;
    const auto parsed = dav_multistatus::parse(body, &why);
    if (!parsed)
        return { errorOf(CalDavError::Kind::badResponse, 207, why), {} };
    QList<RemoteResource> resources;
    const QString listKey = dav_address::pathKey(list);
    // With data, every entry that carries calendar data is kept as it is; without data, the list's
    // own entry and sub-collections are skipped.
    for (const DavResource &resource : parsed->resources) {
        if (resource.status != 200 || (withData && resource.calendarData.isEmpty()))
            continue;
        const QString key = dav_address::pathKey(dav_address::resolve(list, resource.href));
        if (withData || (key != listKey && !key.endsWith(QLatin1Char('/'))))
            resources.append(RemoteResource {
                key, resource.etag, withData ? resource.calendarData : QByteArray() });
    }
    return { {}, resources };
}

} // namespace

// The state of one request across redirects: the request whose URL and verb hops rewrite, the
// final callback, and the count of redirects followed.
struct CalDavClient::Exchange
{
    HttpRequest request;
    Raw done;
    int hops = 0;
};

CalDavClient::CalDavClient(HttpTransport &transport, CalDavAccount account)
    : CalDavClient(transport, std::move(account), Limits {})
{
}

// m_alive is a shared char whose weak copies tell transport callbacks whether the client still
// exists.
CalDavClient::CalDavClient(HttpTransport &transport, CalDavAccount account, Limits limits)
    : m_transport(transport)
    , m_account(std::move(account))
    , m_limits(limits)
    , m_alive(std::make_shared<char>())
{
}

CalDavClient::~CalDavClient()
{
    // What is being read refers to nothing of the client, but its answer is posted to m_home.
    for (std::future<void> &reading : m_reading)
        reading.wait();
}

void CalDavClient::readAnswer(
    qsizetype size, std::function<void()> read, std::function<void()> then)
{
    // A small answer is read and handled at once on the calling thread; a larger one is read on a
    // separate thread, and then is posted back to m_home as a queued call.
    if (size < m_limits.readAtOnceBytes) {
        read();
        return then();
    }
    // Finished reads are pruned first, so the list holds only reads still running.
    std::erase_if(m_reading, [](const std::future<void> &reading) {
        return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    QObject *home = m_home.get();
    m_reading.push_back(
        std::async(std::launch::async, [home, read = std::move(read), then = std::move(then)] {
            yieldToInteractiveThreads();
            read();
            QMetaObject::invokeMethod(home, then, Qt::QueuedConnection);
        }));
}

void CalDavClient::readMembersOf(
    const QByteArray &body, const QUrl &list, bool withData, Reply<QList<RemoteResource>> then)
{
    // The shared result is filled by read on the reading thread and handed to then afterwards.
    auto members = std::make_shared<CalDavResult<QList<RemoteResource>>>();
    readAnswer(
        body.size(),
        [members, body, list, withData] { *members = readMembers(body, list, withData); },
        [members, then = std::move(then)] { then(*members); });
}

QUrl CalDavClient::urlOf(const QString &href) const
{
    // href is a path key; it is encoded before being resolved against the account's server.
    return dav_address::resolve(m_account.server, wireHref(href));
}

void CalDavClient::send(HttpRequest request, Raw done)
{
    auto exchange = std::make_shared<Exchange>();
    exchange->request = std::move(request);
    exchange->done = std::move(done);
    sendHop(std::move(exchange));
}

void CalDavClient::sendHop(std::shared_ptr<Exchange> exchange)
{
    const QUrl url = exchange->request.url;
    // Every hop is checked, so a redirect to an address that check rejects ends the exchange
    // there.
    if (const auto check = dav_address::check(url); check != dav_address::Check::ok) {
        exchange->done(addressError(check, url), {});
        return;
    }
    HttpRequest request = exchange->request;
    request.headers.append(qMakePair(QByteArray("User-Agent"), QByteArray("Orvella")));
    // Sent ahead of any challenge, but only to the server the user named.
    if (!m_account.userName.isEmpty() && dav_address::sameOrigin(url, m_account.server)) {
        const QByteArray pair
            = (m_account.userName + QLatin1Char(':') + m_account.password).toUtf8();
        request.headers.append({ "Authorization", "Basic " + pair.toBase64() });
    }
    std::weak_ptr<char> alive = m_alive;
    m_transport.send(request, [this, alive, exchange](const HttpResponse &response) {
        // Dropped without calling done once the client has been destroyed, since the callback
        // captures this.
        if (alive.expired())
            return;
        if (!response.ok()) {
            exchange->done(errorForFailure(response.failure), response);
            return;
        }
        if (isRedirect(response.status)) {
            const QByteArray location = response.header("Location");
            // hops rises before the comparison: with maxRedirects 5, five redirects are followed
            // and the sixth fails.
            if (location.isEmpty() || ++exchange->hops > m_limits.maxRedirects) {
                exchange->done(errorOf(CalDavError::Kind::badResponse, response.status,
                                   QStringLiteral("redirect without end")),
                    response);
                return;
            }
            // A relative Location is resolved against the URL just requested.
            exchange->request.url
                = exchange->request.url.resolved(QUrl::fromEncoded(location, QUrl::TolerantMode));
            // A 303 turns the request into a GET without body; the other redirects repeat the same
            // verb and body.
            if (response.status == 303) {
                exchange->request.verb = "GET";
                exchange->request.body.clear();
            }
            sendHop(exchange);
            return;
        }
        exchange->done({}, response);
    });
}

void CalDavClient::propfind(const QUrl &url, int depth, const QByteArray &body,
    std::function<void(const CalDavError &, const DavMultistatus &)> done)
{
    // depth is sent as the Depth header; only a 207 with a parsable multistatus counts as an
    // answer, parsed on the calling thread.
    HttpRequest request { "PROPFIND", url,
        { { "Depth", QByteArray::number(depth) }, { "Content-Type", kXml } }, body };
    send(std::move(request), [done](const CalDavError &error, const HttpResponse &response) {
        if (!error.ok())
            return done(error, {});
        if (response.status != 207)
            return done(errorForStatus(response.status), {});
        QString why;
        const auto parsed = dav_multistatus::parse(response.body, &why);
        if (!parsed)
            return done(errorOf(CalDavError::Kind::badResponse, 207, why), {});
        done({}, *parsed);
    });
}

void CalDavClient::discover(Reply<Discovery> reply)
{
    const QUrl server = m_account.server;
    if (const auto check = dav_address::check(server); check != dav_address::Check::ok)
        return reply({ addressError(check, server), {} });
    QList<QUrl> candidates;
    // A path the user typed points at the service itself; a bare host is found the
    // RFC 6764 way, then at its root.
    if (server.path() != QLatin1String("/"))
        candidates.append(server);
    candidates.append(server.resolved(QUrl(QStringLiteral("/.well-known/caldav"))));
    candidates.append(server.resolved(QUrl(QStringLiteral("/"))));
    discoverFrom(std::move(candidates), std::move(reply));
}

void CalDavClient::discoverFrom(QList<QUrl> candidates, Reply<Discovery> reply)
{
    if (candidates.isEmpty())
        return reply(
            { errorOf(CalDavError::Kind::noCalendarHome, 0, QStringLiteral("no principal found")),
                {} });
    const QUrl url = candidates.takeFirst();
    propfind(url, 0, dav_requests::currentUserPrincipal(),
        [this, url, candidates, reply](const CalDavError &error, const DavMultistatus &answer) {
            // These errors would not be cured by another candidate, so discovery ends; others,
            // such as notFound or a bad answer, move on to the next candidate.
            if (error.kind == CalDavError::Kind::unauthorized
                || error.kind == CalDavError::Kind::unreachable
                || error.kind == CalDavError::Kind::untrustedCertificate
                || error.kind == CalDavError::Kind::timedOut
                || error.kind == CalDavError::Kind::plainHttpRefused)
                return reply({ error, {} });
            QString principalHref;
            // If several entries name a principal, the last one wins.
            for (const DavResource &resource : answer.resources) {
                if (!resource.principalHref.isEmpty())
                    principalHref = resource.principalHref;
            }
            if (!error.ok() || principalHref.isEmpty())
                return discoverFrom(candidates, reply);
            // The principal href is resolved against the candidate that answered, not against the
            // server.
            const QUrl principal = dav_address::resolve(url, principalHref);
            propfind(principal, 0, dav_requests::calendarHomeSet(),
                [this, principal, reply](const CalDavError &error, const DavMultistatus &answer) {
                    if (!error.ok())
                        return reply({ error, {} });
                    QString homeHref;
                    for (const DavResource &resource : answer.resources) {
                        // The first home-set href of the last entry that names one is used.
                        if (!resource.homeSetHrefs.isEmpty())
                            homeHref = resource.homeSetHrefs.first();
                    }
                    if (homeHref.isEmpty())
                        return reply({ errorOf(CalDavError::Kind::noCalendarHome, 0,
                                           QStringLiteral("the principal names no calendar home")),
                            {} });
                    const QUrl home = dav_address::resolve(principal, homeHref);
                    todoLists(
                        home, [principal, home, reply](const CalDavResult<QList<TodoList>> &lists) {
                            if (!lists.ok())
                                return reply({ lists.error, {} });
                            reply({ {}, Discovery { principal, home, lists.value } });
                        });
                });
        });
}

void CalDavClient::todoLists(const QUrl &home, Reply<QList<TodoList>> reply)
{
    // With Depth 1 the home answers for itself as well; that entry is left out, and only calendars
    // that take to-dos are kept.
    propfind(home, 1, dav_requests::calendarCollections(),
        [home, reply](const CalDavError &error, const DavMultistatus &answer) {
            if (!error.ok())
                return reply({ error, {} });
            QList<TodoList> lists;
            for (const DavResource &resource : answer.resources) {
                const QUrl url = dav_address::resolve(home, resource.href);
                if (holdsTodos(resource) && dav_address::pathKey(url) != dav_address::pathKey(home))
                    lists.append(listOf(url, resource));
            }
            reply({ {}, lists });
        });
}

void CalDavClient::makeTodoList(const QUrl &home, const QString &name, Reply<TodoList> reply)
{
    // A random collection name under home, with a trailing slash; only 201 counts as created, and
    // the new list has no sync token or ctag yet.
    const QUrl url = home.resolved(QUrl(
        QStringLiteral("orvella-%1/").arg(QUuid::createUuid().toString(QUuid::WithoutBraces))));
    HttpRequest request { "MKCALENDAR", url, { { "Content-Type", kXml } },
        dav_requests::makeTodoCalendar(name) };
    send(std::move(request),
        [url, name, reply](const CalDavError &error, const HttpResponse &response) {
            if (!error.ok())
                return reply({ error, {} });
            if (response.status != 201)
                return reply({ errorForStatus(response.status), {} });
            reply({ {}, TodoList { url, name, {}, {} } });
        });
}

void CalDavClient::listInfo(const QUrl &list, Reply<TodoList> reply)
{
    propfind(list, 0, dav_requests::calendarCollections(),
        [list, reply](const CalDavError &error, const DavMultistatus &answer) {
            if (!error.ok())
                return reply({ error, {} });
            for (const DavResource &resource : answer.resources) {
                // Only the entry for the list itself counts; a 404 on it, a non-calendar or its
                // absence all give notFound.
                if (dav_address::pathKey(dav_address::resolve(list, resource.href))
                    != dav_address::pathKey(list))
                    continue;
                if (resource.status == 404 || !resource.isCalendar)
                    break;
                return reply({ {}, listOf(list, resource) });
            }
            reply({ errorOf(CalDavError::Kind::notFound, 404,
                        QStringLiteral("the list is no calendar any more")),
                {} });
        });
}

void CalDavClient::fetchChanges(const QUrl &list, const QString &syncToken,
    const QHash<QString, QString> &known, Reply<RemoteChanges> reply)
{
    // Starts at round 0; round counts the follow-up requests made for a listing cut short.
    syncCollection(list, syncToken, known, 0, std::move(reply));
}

void CalDavClient::syncCollection(const QUrl &list, const QString &token,
    const QHash<QString, QString> &known, int round, Reply<RemoteChanges> reply)
{
    // RFC 6578 asks for Depth 0 here; the report's sync-level says how deep it reaches.
    HttpRequest request { "REPORT", list, { { "Depth", "0" }, { "Content-Type", kXml } },
        dav_requests::syncCollection(token) };
    send(std::move(request),
        [this, list, token, known, round, reply](
            const CalDavError &error, const HttpResponse &response) {
            if (!error.ok())
                return reply({ error, {} });
            const int status = response.status;
            // These statuses end the fetch at once, with or without a token.
            if (status == 401 || status == 404 || status == 410)
                return reply({ errorForStatus(status), {} });
            if (status != 207) {
                // A forgotten token is answered by a full listing: RFC 6578 says 403
                // valid-sync-token, some servers fail with 500 instead. A server that cannot
                // list either is failing; one without sync reports is read by its ETags.
                if (!token.isEmpty())
                    return syncCollection(list, QString(), known, round, reply);
                if (status >= 500 && status != 501)
                    return reply({ errorForStatus(status), {} });
                return changesByEtags(list, known, reply);
            }
            auto listing = std::make_shared<SyncListing>();
            readAnswer(
                response.body.size(),
                [listing, body = response.body, list, token, known] {
                    *listing = readSyncListing(body, list, token, known);
                },
                [this, list, known, round, reply, listing] {
                    if (!listing->error.ok())
                        return reply({ listing->error, {} });
                    const RemoteChanges &changes = listing->changes;
                    const QStringList &toFetch = listing->toFetch;
                    // Follows the server's token only while it gives one, for at most 1000 further
                    // requests, so a server that keeps truncating cannot loop forever.
                    if (listing->truncated && !changes.syncToken.isEmpty() && round < 1000) {
                        // The server sent part of the changes; the rest come with the token
                        // it gave.
                        return syncCollection(list, changes.syncToken, known, round + 1,
                            [this, list, changes, toFetch, reply](
                                const CalDavResult<RemoteChanges> &rest) {
                                if (!rest.ok())
                                    return reply(rest);
                                RemoteChanges all = rest.value;
                                // Removals from this part come before those of the rest.
                                all.removed = changes.removed + all.removed;
                                // Members already fetched with the rest are dropped from this
                                // part's list, so none is fetched twice.
                                QStringList hrefs = toFetch;
                                for (const RemoteResource &resource : all.changed)
                                    hrefs.removeAll(resource.href);
                                fetchChanged(list, all, hrefs, reply);
                            });
                    }
                    // Reached only when the listing was complete.
                    fetchChanged(list, changes, toFetch, reply);
                });
        });
}

void CalDavClient::changesByEtags(
    const QUrl &list, const QHash<QString, QString> &known, Reply<RemoteChanges> reply)
{
    listEtags(list, [this, list, known, reply](const CalDavResult<QList<RemoteResource>> &listing) {
        if (!listing.ok())
            return reply({ listing.error, {} });
        RemoteChanges changes;
        QStringList toFetch;
        QSet<QString> listed;
        // Same rules as a full sync listing: a missing or differing ETag is fetched, and a known
        // member not listed is removed.
        for (const RemoteResource &resource : listing.value) {
            listed.insert(resource.href);
            if (resource.etag.isEmpty() || known.value(resource.href) != resource.etag)
                toFetch.append(resource.href);
        }
        for (auto it = known.cbegin(); it != known.cend(); ++it) {
            if (!listed.contains(it.key()))
                changes.removed.append(it.key());
        }
        fetchChanged(list, changes, toFetch, reply);
    });
}

void CalDavClient::fetchChanged(
    const QUrl &list, RemoteChanges changes, const QStringList &hrefs, Reply<RemoteChanges> reply)
{
    // Nothing to fetch replies at once; otherwise the fetched members are appended to
    // changes.changed.
    if (hrefs.isEmpty())
        return reply({ {}, changes });
    multiget(
        list, hrefs, [changes, reply](const CalDavResult<QList<RemoteResource>> &fetched) mutable {
            if (!fetched.ok())
                return reply({ fetched.error, {} });
            changes.changed += fetched.value;
            reply({ {}, changes });
        });
}

void CalDavClient::listEtags(const QUrl &list, Reply<QList<RemoteResource>> reply)
{
    // A Depth 1 report for the members' ETags only; readMembersOf is called without data.
    HttpRequest request { "REPORT", list, { { "Depth", "1" }, { "Content-Type", kXml } },
        dav_requests::todoEtags() };
    send(std::move(request),
        [this, list, reply](const CalDavError &error, const HttpResponse &response) {
            if (!error.ok())
                return reply({ error, {} });
            if (response.status != 207)
                return reply({ errorForStatus(response.status), {} });
            readMembersOf(response.body, list, false, reply);
        });
}

void CalDavClient::multiget(
    const QUrl &list, const QStringList &hrefs, Reply<QList<RemoteResource>> reply)
{
    struct Progress
    {
        QStringList left;
        QList<RemoteResource> fetched;
    };
    auto progress = std::make_shared<Progress>(Progress { hrefs, {} });
    auto next = std::make_shared<std::function<void()>>();
    // The function holds only a weak pointer to itself, so it does not own itself in a cycle; the
    // strong copy that each request's callback takes keeps it alive.
    std::weak_ptr<std::function<void()>> weakNext = next;
    *next = [this, list, progress, weakNext, reply] {
        if (progress->left.isEmpty())
            return reply({ {}, progress->fetched });
        // Takes at most multigetBatch hrefs: 250 hrefs with batches of 100 go out as 100, 100 and
        // 50, then the reply follows.
        const QStringList batch = progress->left.mid(0, m_limits.multigetBatch);
        progress->left.remove(0, batch.size());
        QStringList wire;
        for (const QString &href : batch)
            wire.append(wireHref(href));
        // RFC 4791 has servers ignore Depth on a multiget, and clients not send it.
        HttpRequest request { "REPORT", list, { { "Content-Type", kXml } },
            dav_requests::multiget(wire) };
        // The batch's callback holds the chain alive until the last batch has answered.
        send(std::move(request),
            [this, list, progress, self = weakNext.lock(), reply](
                const CalDavError &error, const HttpResponse &response) {
                // Any failed batch ends the chain with its error, and members fetched by earlier
                // batches are not passed on.
                if (!error.ok())
                    return reply({ error, {} });
                if (response.status != 207)
                    return reply({ errorForStatus(response.status), {} });
                readMembersOf(response.body, list, true,
                    [progress, self, reply](const CalDavResult<QList<RemoteResource>> &members) {
                        if (!members.ok())
                            return reply({ members.error, {} });
                        progress->fetched += members.value;
                        (*self)();
                    });
            });
    };
    (*next)();
}

void CalDavClient::get(const QString &href, Reply<RemoteResource> reply)
{
    send(HttpRequest { "GET", urlOf(href), {}, {} },
        [href, reply](const CalDavError &error, const HttpResponse &response) {
            if (!error.ok())
                return reply({ error, {} });
            if (response.status != 200)
                return reply({ errorForStatus(response.status), {} });
            // The ETag is passed on as the header gives it, empty when the server sends none.
            reply({ {},
                RemoteResource {
                    href, QString::fromUtf8(response.header("ETag")), response.body } });
        });
}

void CalDavClient::put(const QString &href, const QByteArray &text,
    const std::optional<QString> &ifMatch, Reply<QString> reply)
{
    HttpRequest request { "PUT", urlOf(href), { { "Content-Type", kCalendar } }, text };
    // If-Match updates only the version whose ETag is known; If-None-Match "*" creates the
    // resource only when nothing exists there yet.
    if (ifMatch)
        request.headers.append({ "If-Match", ifMatch->toUtf8() });
    else
        request.headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
    send(std::move(request), [reply](const CalDavError &error, const HttpResponse &response) {
        if (!error.ok())
            return reply({ error, {} });
        // 200, 201 and 204 all count as stored; the returned ETag is empty when the server sends
        // none.
        if (response.status != 200 && response.status != 201 && response.status != 204)
            return reply({ errorForStatus(response.status), {} });
        reply({ {}, QString::fromUtf8(response.header("ETag")) });
    });
}

void CalDavClient::remove(const QString &href, const QString &ifMatch, Reply<bool> reply)
{
    HttpRequest request { "DELETE", urlOf(href), { { "If-Match", ifMatch.toUtf8() } }, {} };
    send(std::move(request), [reply](const CalDavError &error, const HttpResponse &response) {
        if (!error.ok())
            return reply({ error, false });
        // 404 and 410 count as gone too, so removing an already removed resource succeeds.
        const bool gone = response.status == 200 || response.status == 204 || response.status == 404
            || response.status == 410;
        if (!gone)
            return reply({ errorForStatus(response.status), false });
        reply({ {}, true });
    });
}

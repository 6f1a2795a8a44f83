/*
 * Turns a typed server address into a URL, and checks, compares and resolves addresses.
 */
#include "dav_address.h"

#include <QHostAddress>

namespace dav_address {

QUrl fromTyped(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    // Text without a scheme gets https, so a bare host name never goes out over plain HTTP.
    // StrictMode leaves malformed text invalid, so check refuses it.
    QUrl url(text.contains(QStringLiteral("://")) ? text : QStringLiteral("https://") + text,
        QUrl::StrictMode);
    // A trailing slash makes resolve treat the path as a directory. A relative href then lands
    // under it instead of replacing its last segment.
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    else if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

bool isLoopback(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

Check check(const QUrl &url)
{
    // An address with user info or without a host is refused.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return Check::invalid;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return Check::ok;
    if (scheme == QLatin1String("http"))
        return isLoopback(url.host()) ? Check::ok : Check::plainHttpRefused;
    return Check::invalid;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == b.scheme().toLower() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(defaultPort) == b.port(defaultPort);
}

QUrl resolve(const QUrl &base, const QString &href)
{
    return base.resolved(QUrl(href, QUrl::TolerantMode));
}

QString pathKey(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded);
}

} // namespace dav_address

#pragma once

#include <QString>
#include <QUrl>

// Which addresses the calendar client talks to, and which of them see the password.
namespace dav_address {

enum class Check {
    ok,
    // Not a web address at all.
    invalid,
    // http:// to another machine: the password and every to-do would cross the network
    // readable by anyone on the way. Only this machine's own loopback address may use it.
    plainHttpRefused,
};

// The address as typed, with https:// added when no scheme is given and a trailing slash on
// the path, so that relative references resolve inside it.
[[nodiscard]] QUrl fromTyped(const QString &typed);
[[nodiscard]] Check check(const QUrl &url);
[[nodiscard]] bool isLoopback(const QString &host);
// Same scheme, host and port: the only place the credentials are sent.
[[nodiscard]] bool sameOrigin(const QUrl &a, const QUrl &b);
// A server's href (a path, or a full URL) resolved against the URL it came from.
[[nodiscard]] QUrl resolve(const QUrl &base, const QString &href);
// The decoded path that identifies a resource of the server, whatever encoding it was sent in.
[[nodiscard]] QString pathKey(const QUrl &url);

} // namespace dav_address

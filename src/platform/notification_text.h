#pragma once

#include <QString>

// The body as a notification server should receive it. Servers that announce the
// "body-markup" capability read the body as markup, so a user's notes reading "<b>x</b>"
// must arrive escaped to be shown as typed; the others take it literally.
QString notificationBody(const QString &body, bool serverReadsMarkup);

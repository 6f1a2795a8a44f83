/*
 * Passes the shown_text limit and helpers to the pages unchanged, so labels and title fields use
 * the same bounds as the models.
 */
#include "text_bounds.h"

#include "models/shown_text.h"

int TextBounds::maxTitleLength() const
{
    return int(shown_text::kMaxTitleLength);
}

QString TextBounds::shown(const QString &text) const
{
    return shown_text::bounded(text);
}

QString TextBounds::cutTitle(const QString &text) const
{
    return shown_text::cut(text);
}

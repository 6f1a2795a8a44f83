#pragma once

#include <QString>
#include <QStringList>

// How much of a user's text the interface lays out. Laying out a text takes time in
// proportion to its length, and a title pasted from a blob, a megabyte without a space, held
// the interface for minutes; no label shows more than a few lines anyway. What is stored stays
// whole: only what labels are given, and what a title or name field takes, is bounded.
namespace shown_text {

// The most characters a label is given of a title, notes, a description, a tag or a name.
inline constexpr qsizetype kMaxShownLength = 2000;
// The most characters a field that writes a title, a tag or a name takes.
inline constexpr qsizetype kMaxTitleLength = 500;

// `text` when it has at most `maxLength` characters; else its first characters and "…",
// `maxLength` characters in all, never splitting a character that takes two.
[[nodiscard]] QString bounded(const QString &text, qsizetype maxLength = kMaxShownLength);
[[nodiscard]] QStringList bounded(const QStringList &texts);

// The first `maxLength` characters of `text`, never splitting a character that takes two: what
// a field keeps of a longer text put into it.
[[nodiscard]] QString cut(const QString &text, qsizetype maxLength = kMaxTitleLength);

} // namespace shown_text

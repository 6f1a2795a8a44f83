/*
 * Maps icon names to code points of the bundled font through a name-sorted table searched by
 * binary search, and turns a found code point into the text that draws it.
 */
#include "icon_font.h"

#include <QLoggingCategory>

#include <algorithm>
#include <string_view>

namespace {

Q_LOGGING_CATEGORY(lcIcons, "orvella.icons")

struct NamedCodePoint
{
    std::string_view name;
    char32_t codePoint;
};

// Every icon of the font, sorted by name.
constexpr NamedCodePoint kIcons[] = {
#include "icon_code_points.inc"
};

static_assert(std::ranges::is_sorted(kIcons, {}, &NamedCodePoint::name),
    "the generated icon table must be sorted by name for the binary search");

} // namespace

QString IconFont::fontResource()
{
    return QStringLiteral(":/fonts/orvella-icons.ttf");
}

std::optional<char32_t> IconFont::codePoint(QStringView name)
{
    // Icon names are ASCII: a character that Latin-1 lacks turns into '?', which none has.
    const QByteArray latin1 = name.toLatin1();
    const std::string_view key(latin1.constData(), size_t(latin1.size()));
    const auto *found = std::ranges::lower_bound(kIcons, key, {}, &NamedCodePoint::name);
    // lower_bound gives the first name not before the key; any other name there means the key is
    // not in the table.
    if (found == std::end(kIcons) || found->name != key)
        return std::nullopt;
    return found->codePoint;
}

QString IconFont::glyph(const QString &name) const
{
    if (name.isEmpty())
        return {};
    if (const auto code = codePoint(name))
        return QString::fromUcs4(&*code, 1);
    qCCritical(lcIcons).noquote() << QStringLiteral("Unknown icon name: \"%1\"").arg(name);
    return {};
}

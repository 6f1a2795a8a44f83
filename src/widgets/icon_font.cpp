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
    // Icon names are ASCII; anything else cannot be one.
    char ascii[64];
    if (name.size() > qsizetype(sizeof ascii))
        return std::nullopt;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c > 0x7F)
            return std::nullopt;
        ascii[i] = char(c);
    }
    const std::string_view key(ascii, size_t(name.size()));
    const auto *found = std::ranges::lower_bound(kIcons, key, {}, &NamedCodePoint::name);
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

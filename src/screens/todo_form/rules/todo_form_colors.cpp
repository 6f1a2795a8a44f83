#include "todo_form_colors.h"

#include <cmath>

namespace todo_form {

const QList<quint32> &colorPresets()
{
    static const QList<quint32> presets {
        0xFFF44336,
        0xFFE91E63,
        0xFF9C27B0,
        0xFF673AB7,
        0xFF3F51B5,
        0xFF2196F3,
        0xFF03A9F4,
        0xFF00BCD4,
        0xFF009688,
        0xFF4CAF50,
        0xFF8BC34A,
        0xFFCDDC39,
        0xFFFFEB3B,
        0xFFFFC107,
        0xFFFF9800,
        0xFFFF5722,
        0xFF795548,
        0xFF9E9E9E,
        0xFF607D8B,
        0xFF000000,
    };
    return presets;
}

const QList<quint32> &customColorQuickChoices()
{
    static const QList<quint32> choices {
        0xFF607D8B,
        0xFF795548,
        0xFF9C27B0,
        0xFF00BCD4,
        0xFFE91E63,
        0xFF009688,
        0xFFFF5722,
        0xFF3F51B5,
    };
    return choices;
}

std::optional<int> selectedPresetIndex(qint64 colorValue)
{
    // Compared as drawn: a stored value's bits above the 32 of ARGB do not show.
    const qsizetype index = colorPresets().indexOf(quint32(colorValue & 0xFFFFFFFF));
    if (index < 0)
        return std::nullopt;
    return int(index);
}

Rgb rgbOf(qint64 colorValue)
{
    return { int(colorValue >> 16 & 0xFF), int(colorValue >> 8 & 0xFF), int(colorValue & 0xFF) };
}

QString hexText(Rgb rgb)
{
    return QStringLiteral("#%1")
        .arg(opaqueColor(rgb) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .toUpper();
}

quint32 opaqueColor(Rgb rgb)
{
    return 0xFF000000u + quint32(rgb.red) * 65536 + quint32(rgb.green) * 256 + quint32(rgb.blue);
}

int sliderComponent(double position)
{
    return qBound(0, int(std::floor(position)), 255);
}

} // namespace todo_form

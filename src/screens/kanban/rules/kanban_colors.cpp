/*
 * Colour arithmetic on ARGB values, plus the three fixed palettes of the Kanban views. Luminance
 * linearises each byte and weights the channels 0.2126, 0.7152 and 0.0722. isColorDark and
 * takesDarkText compare it with 0.5 from opposite sides, so a luminance of exactly 0.5 is neither.
 * The slider helpers turn 0…1 positions into bytes and then into an opaque colour.
 */
#include "kanban_colors.h"

#include <cmath>

namespace kanban_colors {
namespace {

double linearChannel(int byte)
{
    // Bytes at or below the 0.03928 threshold scale linearly and the rest follow the 2.4 power
    // curve; 0 maps to 0 and 255 maps to 1.0.
    const double c = byte / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(ColorValue color)
{
    const int red = int((color >> 16) & 0xFF);
    const int green = int((color >> 8) & 0xFF);
    const int blue = int(color & 0xFF);
    return 0.2126 * linearChannel(red) + 0.7152 * linearChannel(green)
        + 0.0722 * linearChannel(blue);
}

bool isColorDark(ColorValue color)
{
    return relativeLuminance(color) < 0.5;
}

ColorValue tintOver(ColorValue color, double alpha, ColorValue surface)
{
    // Blends one channel: a byte of 200 at alpha 0.25 over a surface byte of 40 gives round(50 +
    // 30) = 80. The alpha byte is not mixed; it is set to FF.
    const auto mix = [&](int shift) {
        const double over = (color >> shift) & 0xFF;
        const double under = (surface >> shift) & 0xFF;
        return ColorValue(std::lround(over * alpha + under * (1 - alpha))) << shift;
    };
    return 0xFF000000u | mix(16) | mix(8) | mix(0);
}

bool isTintDark(ColorValue color, double alpha, ColorValue surface)
{
    return isColorDark(tintOver(color, alpha, surface));
}

bool takesDarkText(ColorValue color)
{
    return relativeLuminance(color) > 0.5;
}

QString hexText(ColorValue color)
{
    // Padding reaches only six digits, so 0xFF00FF00 reads "#FF00FF00" with all eight.
    return QLatin1Char('#') + QString::number(color, 16).toUpper().rightJustified(6, u'0');
}

int channelByte(double position)
{
    // 0.5 gives 127.5, rounded to 128. Positions outside 0…1 give values outside 0…255, and
    // sliderColor masks those.
    return int(std::lround(position * 255));
}

ColorValue sliderColor(double red, double green, double blue)
{
    const auto byte = [](double position) { return ColorValue(channelByte(position)) & 0xFF; };
    return 0xFF000000u | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

const QList<Swatch> &columnPalette()
{
    // A function-local static is built once, on the first call, and every caller gets a reference
    // to that same list.
    static const QList<Swatch> palette { std::nullopt, 0xFFF8F9FA, 0xFFFFEBEE, 0xFFFFF3E0,
        0xFFF1F8E9, 0xFFE3F2FD, 0xFFBBDEFB, 0xFFF8BBD9, 0xFFFFCC80, 0xFFC8E6C9, 0xFF90CAF9,
        0xFFF48FB1, 0xFFFFB74D, 0xFF81C784, 0xFF80DEEA, 0xFF9FA8DA, 0xFFBA68C8, 0xFFEF5350,
        0xFF78909C };
    return palette;
}

const QList<Swatch> &boardPalette()
{
    static const QList<Swatch> palette { std::nullopt, 0xFF1E293B, 0xFF991B1B, 0xFF9A3412,
        0xFF854D0E, 0xFF166534, 0xFF065F46, 0xFF115E59, 0xFF155E75, 0xFF075985, 0xFF1E40AF,
        0xFF3730A3, 0xFF5B21B6, 0xFF6B21A8, 0xFF86198F, 0xFF9D174D, 0xFF9F1239 };
    return palette;
}

const QList<Swatch> &labelPalette()
{
    static const QList<Swatch> palette { 0xFF3B82F6, 0xFFEF4444, 0xFF10B981, 0xFFF59E0B, 0xFF8B5CF6,
        0xFFEC4899, 0xFF06B6D4, 0xFF6366F1, 0xFF84CC16, 0xFFF97316, 0xFFDC2626, 0xFFEA580C,
        0xFFD97706, 0xFF65A30D, 0xFF16A34A, 0xFF0891B2, 0xFF2563EB, 0xFF7C3AED, 0xFF9333EA,
        0xFFBE185D, 0xFFE11D48, 0xFF991B1B, 0xFFC2410C, 0xFFB45309, 0xFF4D7C0F, 0xFF15803D,
        0xFF0E7490, 0xFF1D4ED8, 0xFF6D28D9, 0xFF7C2D12 };
    return palette;
}

} // namespace kanban_colors

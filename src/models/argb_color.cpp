#include "argb_color.h"

#include <cmath>

quint32 withOpacity(quint32 argb, double opacity)
{
    const auto alpha = quint32(std::lround(qBound(0.0, opacity, 1.0) * 255));
    return (alpha << 24) | (argb & 0x00FFFFFF);
}

QString colorText(quint32 argb)
{
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0'));
}

/*
 * Formats a packed ARGB colour as eight zero-padded hex digits.
 */
#include "argb_color.h"

QString colorText(quint32 argb)
{
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0'));
}

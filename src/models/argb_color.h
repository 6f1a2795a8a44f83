#pragma once

#include <QString>
#include <QtGlobal>

// Colours travel as 32-bit ARGB values (alpha in the top byte), so the rules that choose them
// stay free of Qt Gui and QML receives them as plain numbers.

// The colour with its alpha set to `opacity` (0 … 1) of full coverage, rounded to the nearest
// step, which is how "the colour at 40 % opacity" reads.
[[nodiscard]] quint32 withOpacity(quint32 argb, double opacity);
// #AARRGGBB, which QML reads as a colour.
[[nodiscard]] QString colorText(quint32 argb);

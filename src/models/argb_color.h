#pragma once

#include <QtGlobal>

// Colours travel as 32-bit ARGB values (alpha in the top byte), so the rules that choose them
// stay free of Qt Gui and QML receives them as plain numbers.

// The colour with its alpha set to `opacity` (0 … 1) of full coverage, rounded to the nearest
// step, which is how "the colour at 40 % opacity" reads.
quint32 withOpacity(quint32 argb, double opacity);

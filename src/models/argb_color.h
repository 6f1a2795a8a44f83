#pragma once

#include <QString>
#include <QtGlobal>

// Colours travel as 32-bit ARGB values (alpha in the top byte), so the rules that choose them
// stay free of Qt Gui and QML receives them as plain numbers.

// #AARRGGBB, which QML reads as a colour.
[[nodiscard]] QString colorText(quint32 argb);

#pragma once

#include <QList>
#include <QString>

#include <optional>

// The to-do form's colour choice: 20 presets, and a custom colour mixed from red, green and
// blue sliders.
namespace todo_form {

inline constexpr quint32 kDefaultColor = 0xFF2196F3;

const QList<quint32> &colorPresets();
// The eight circles under "快速选择" in the custom colour dialog.
const QList<quint32> &customColorQuickChoices();

// The preset drawn as selected, or nothing when the colour is not a preset (a custom one).
[[nodiscard]] std::optional<int> selectedPresetIndex(qint64 colorValue);

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The colour's red, green and blue; its alpha is dropped, as the dialog mixes opaque colours.
[[nodiscard]] Rgb rgbOf(qint64 colorValue);
// "#RRGGBB" in upper-case hexadecimal, e.g. #2196F3.
[[nodiscard]] QString hexText(Rgb rgb);
[[nodiscard]] quint32 opaqueColor(Rgb rgb);
// A slider position as a colour component: rounded down, within 0 … 255.
[[nodiscard]] int sliderComponent(double position);

} // namespace todo_form

#pragma once

#include "color_chooser.h"
#include "models/kanban.h"

#include <QObject>

#include <optional>

// The label editor's state and what "保存" hands on.
namespace label_form {
Q_NAMESPACE

// The colour a new label starts with, the label palette's first.
inline constexpr ColorValue kNewLabelColor = 0xFF3B82F6;

// The chooser on the label palette, on the label's colour or on the new-label colour; custom
// mode exactly when that colour is not in the palette.
[[nodiscard]] color_chooser::State start(const std::optional<TaskLabel> &label);

struct LabelEdit
{
    QString name;
    ColorValue color = kNewLabelColor;

    friend bool operator==(const LabelEdit &, const LabelEdit &) = default;
};
// The trimmed name and the chooser's colour; none for a blank name.
[[nodiscard]] std::optional<LabelEdit> labelEdit(
    const QString &typedName, const color_chooser::State &chooser);

// A colour slider is tinted by the colour it names; a slider of any other name takes the
// primary colour.
enum class SliderTint { Red, Green, Blue, Primary };
Q_ENUM_NS(SliderTint)
[[nodiscard]] SliderTint sliderTint(const QString &name);

} // namespace label_form

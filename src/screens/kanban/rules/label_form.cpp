/*
 * Connects the label editor to the colour chooser. start opens the chooser on the label palette,
 * and labelEdit turns the typed name and the chooser state into the edit that saving passes on.
 * sliderTint maps a slider's name to its tint.
 */
#include "label_form.h"

#include "models/text_trim.h"

#include <QCoreApplication>

namespace label_form {

color_chooser::State start(const std::optional<TaskLabel> &label)
{
    return color_chooser::start(
        kanban_colors::labelPalette(), label ? label->colorValue : kNewLabelColor);
}

std::optional<LabelEdit> labelEdit(const QString &typedName, const color_chooser::State &chooser)
{
    // A whitespace-only name counts as blank, so "  " yields none.
    const QString name = trimWhitespace(typedName);
    if (name.isEmpty())
        return std::nullopt;
    // The label palette has no "no colour", so the chooser always has a colour.
    return LabelEdit { name, color_chooser::currentColorValue(chooser).value_or(kNewLabelColor) };
}

SliderTint sliderTint(const QString &name)
{
    // The name is compared with the translated channel names, so the match follows whichever
    // translation is loaded.
    if (name == QCoreApplication::translate("kanban", "红色"))
        return SliderTint::Red;
    if (name == QCoreApplication::translate("kanban", "绿色"))
        return SliderTint::Green;
    if (name == QCoreApplication::translate("kanban", "蓝色"))
        return SliderTint::Blue;
    return SliderTint::Primary;
}

} // namespace label_form

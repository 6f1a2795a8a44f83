#include "custom_color_mixer.h"

#include "screens/todo_form/rules/todo_form_colors.h"

using namespace todo_form;

CustomColorMixer::CustomColorMixer(QObject *parent)
    : QObject(parent)
{
}

QColor CustomColorMixer::color() const
{
    return QColor::fromRgba(opaqueColor({ m_red, m_green, m_blue }));
}

QString CustomColorMixer::hexText() const
{
    return todo_form::hexText({ m_red, m_green, m_blue });
}

QVariantList CustomColorMixer::quickChoices() const
{
    QVariantList colors;
    for (const quint32 choice : customColorQuickChoices())
        colors.append(QColor::fromRgba(choice));
    return colors;
}

void CustomColorMixer::startFrom(const QColor &color)
{
    const Rgb rgb = rgbOf(color.rgba());
    m_red = rgb.red;
    m_green = rgb.green;
    m_blue = rgb.blue;
    Q_EMIT mixChanged();
}

void CustomColorMixer::setRed(double position)
{
    setComponent(m_red, position);
}

void CustomColorMixer::setGreen(double position)
{
    setComponent(m_green, position);
}

void CustomColorMixer::setBlue(double position)
{
    setComponent(m_blue, position);
}

void CustomColorMixer::setComponent(int &component, double position)
{
    const int value = sliderComponent(position);
    if (component == value)
        return;
    component = value;
    Q_EMIT mixChanged();
}

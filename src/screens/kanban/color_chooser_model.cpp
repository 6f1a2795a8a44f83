#include "color_chooser_model.h"

#include "rules/kanban_texts.h"

using color_chooser::Channel;

ColorChooserModel::ColorChooserModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ColorChooserModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_state.palette.size());
}

QVariant ColorChooserModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const kanban_colors::Swatch swatch = m_state.palette.at(index.row());
    switch (role) {
    case HasColorRole:
        return swatch.has_value();
    case SwatchColorRole:
        return swatch ? QColor::fromRgba(*swatch) : QColor(Qt::transparent);
    case SwatchIsDarkRole:
        return swatch && kanban_colors::isColorDark(*swatch);
    case MarkedRole:
        return color_chooser::isMarked(m_state, index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> ColorChooserModel::roleNames() const
{
    return {
        { HasColorRole, "hasColor" },
        { SwatchColorRole, "swatchColor" },
        { SwatchIsDarkRole, "swatchIsDark" },
        { MarkedRole, "marked" },
    };
}

void ColorChooserModel::start(
    const QList<kanban_colors::Swatch> &palette, kanban_colors::Swatch color)
{
    start(color_chooser::start(palette, color));
}

void ColorChooserModel::start(const color_chooser::State &next)
{
    if (next.palette != m_state.palette) {
        beginResetModel();
        m_state = next;
        endResetModel();
        Q_EMIT chooserChanged();
        return;
    }
    change(next);
}

void ColorChooserModel::change(const color_chooser::State &next)
{
    if (next == m_state)
        return;
    const color_chooser::State before = m_state;
    m_state = next;
    for (qsizetype row = 0; row < m_state.palette.size(); ++row) {
        if (color_chooser::isMarked(before, row) != color_chooser::isMarked(m_state, row))
            Q_EMIT dataChanged(index(int(row)), index(int(row)), { MarkedRole });
    }
    Q_EMIT chooserChanged();
}

void ColorChooserModel::pick(int row)
{
    change(color_chooser::pick(m_state, row));
}

void ColorChooserModel::toggleMode()
{
    change(color_chooser::toggleMode(m_state));
}

void ColorChooserModel::setRed(double position)
{
    change(color_chooser::setChannel(m_state, Channel::red, position));
}

void ColorChooserModel::setGreen(double position)
{
    change(color_chooser::setChannel(m_state, Channel::green, position));
}

void ColorChooserModel::setBlue(double position)
{
    change(color_chooser::setChannel(m_state, Channel::blue, position));
}

QString ColorChooserModel::redText() const
{
    return kanban_texts::sliderText(Channel::red, m_state.red);
}

QString ColorChooserModel::greenText() const
{
    return kanban_texts::sliderText(Channel::green, m_state.green);
}

QString ColorChooserModel::blueText() const
{
    return kanban_texts::sliderText(Channel::blue, m_state.blue);
}

bool ColorChooserModel::hasCurrentColor() const
{
    return color_chooser::currentColorValue(m_state).has_value();
}

QString ColorChooserModel::currentColor() const
{
    const kanban_colors::Swatch current = color_chooser::currentColorValue(m_state);
    return QColor::fromRgba(current.value_or(0)).name(QColor::HexArgb);
}

bool ColorChooserModel::currentTakesDarkText() const
{
    const kanban_colors::Swatch current = color_chooser::currentColorValue(m_state);
    return current && kanban_colors::takesDarkText(*current);
}

QString ColorChooserModel::hexText() const
{
    const kanban_colors::Swatch current = color_chooser::currentColorValue(m_state);
    return current ? kanban_colors::hexText(*current) : QString();
}

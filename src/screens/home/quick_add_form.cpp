#include "quick_add_form.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "screens/home/rules/quick_add.h"

#include <QColor>

QuickAddForm::QuickAddForm(QObject *parent)
    : QObject(parent)
{
}

QVariantList QuickAddForm::colorChoices() const
{
    QVariantList colors;
    for (const quint32 argb : quick_add::colorChoices())
        colors.append(QColor::fromRgba(argb));
    return colors;
}

bool QuickAddForm::save(const QString &title, const QString &notes, int colorIndex)
{
    if (!m_store)
        return false;
    const QList<quint32> &choices = quick_add::colorChoices();
    const quint32 color = colorIndex >= 0 && colorIndex < choices.size() ? choices.at(colorIndex)
                                                                         : quick_add::kDefaultColor;
    const auto todo = quick_add::buildQuickAddTodo(
        title, notes, color, m_store->selectedDay(), m_store->clock().now());
    if (!todo)
        return false;
    m_store->addTodo(*todo);
    return true;
}

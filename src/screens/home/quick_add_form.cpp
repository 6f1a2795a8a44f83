#include "quick_add_form.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "screens/home/rules/quick_add.h"
#include "widgets/home_store_access.h"

#include <QColor>

QuickAddForm::QuickAddForm(TodoProvider &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

QuickAddForm *QuickAddForm::create(QQmlEngine *, QJSEngine *jsEngine)
{
    return new QuickAddForm(todoStoreOf(*jsEngine));
}

QString QuickAddForm::heading() const
{
    return quick_add::heading();
}

QString QuickAddForm::titleLabel() const
{
    return quick_add::titleLabel();
}

QString QuickAddForm::titleHint() const
{
    return quick_add::titleHint();
}

QString QuickAddForm::notesLabel() const
{
    return quick_add::notesLabel();
}

QString QuickAddForm::notesHint() const
{
    return quick_add::notesHint();
}

QString QuickAddForm::colorHeading() const
{
    return quick_add::colorHeading();
}

QString QuickAddForm::moreOptionsText() const
{
    return quick_add::moreOptionsText();
}

QString QuickAddForm::cancelText() const
{
    return quick_add::cancelText();
}

QString QuickAddForm::addText() const
{
    return quick_add::addText();
}

QString QuickAddForm::openButtonText() const
{
    return quick_add::openButtonText();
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
    const QList<quint32> &choices = quick_add::colorChoices();
    const quint32 color = colorIndex >= 0 && colorIndex < choices.size() ? choices.at(colorIndex)
                                                                         : quick_add::kDefaultColor;
    const auto todo = quick_add::buildQuickAddTodo(
        title, notes, color, m_store.selectedDay(), m_store.clock().now());
    if (!todo)
        return false;
    m_store.addTodo(*todo);
    return true;
}

/*
 * Keeps the board page's view of the store's background colour and forwards page actions to the
 * store. It first checks and converts them with the board rules. The background is cached in
 * m_background, and backgroundChanged fires only when the store's value really differs. The move
 * actions and their `...DropMoves` previews call the same gap rules, so a gap that lights up is
 * exactly one whose drop moves something. The drag and scroll helpers are plain calculations that
 * QML calls and that never touch the store.
 */
#include "kanban_page.h"

#include "color_chooser_model.h"
#include "providers/kanban_provider.h"
#include "rules/board_actions.h"
#include "rules/edge_scroll.h"
#include "rules/kanban_drops.h"
#include "rules/kanban_texts.h"
#include "rules/sheet_drag.h"

#include <QColor>

KanbanPage::KanbanPage(QObject *parent)
    : QObject(parent)
    , m_backgroundChooser(new ColorChooserModel(this))
{
    // The chooser is ready before any store is linked; it starts on the board palette with no
    // colour selected.
    m_backgroundChooser->start(kanban_colors::boardPalette(), std::nullopt);
}

void KanbanPage::followStore(KanbanProvider &store)
{
    // Every store change rechecks the background, but backgroundChanged is only emitted when the
    // value really changed.
    connect(&store, &KanbanProvider::changed, this, &KanbanPage::followBackground);
}

void KanbanPage::followBackground()
{
    // A missing store and a store with no board both count as no background.
    const std::optional<ColorValue> background
        = m_store && m_store->board() ? m_store->board()->backgroundColor : std::nullopt;
    if (background == m_background)
        return;
    m_background = background;
    Q_EMIT backgroundChanged();
}

QString KanbanPage::backgroundColor() const
{
    // With no background this returns transparent black: fromRgba(0).name(HexArgb) gives
    // "#00000000".
    return QColor::fromRgba(m_background.value_or(0)).name(QColor::HexArgb);
}

bool KanbanPage::backgroundIsDark() const
{
    // A board with no background is never dark.
    return m_background && kanban_colors::isColorDark(*m_background);
}

void KanbanPage::loadBoard()
{
    if (m_store)
        m_store->loadBoard();
}

bool KanbanPage::addColumn(const QString &typedName)
{
    // The name is trimmed first, and a name that is blank after trimming returns false before the
    // store is asked.
    const std::optional<QString> name = board_actions::columnName(typedName);
    if (!name)
        return false;
    if (m_store)
        m_store->addColumn(*name);
    // True means the name was accepted, even when no store is linked to receive it.
    return true;
}

void KanbanPage::openBackgroundPicker()
{
    // Unlike the constructor, this restarts the chooser on the current background, so the picker
    // opens with that colour selected.
    m_backgroundChooser->start(kanban_colors::boardPalette(), m_background);
}

void KanbanPage::chooseBackground(int swatch)
{
    const QList<kanban_colors::Swatch> &palette = kanban_colors::boardPalette();
    // Indexes outside the palette, and calls made without a store, are ignored.
    if (!m_store || swatch < 0 || swatch >= palette.size())
        return;
    // A swatch that holds no colour clears the board's background instead of setting one.
    if (const kanban_colors::Swatch color = palette.at(swatch))
        m_store->setBackgroundColor(*color);
    else
        m_store->clearBackgroundColor();
}

bool KanbanPage::dropColumn(const QString &columnId, int gap)
{
    if (!m_store)
        return false;
    // The rules return none for a gap that would leave the column where it is. In that case
    // nothing is sent to the store.
    const std::optional<int> order
        = kanban_drops::columnOrderForGap(m_store->columns(), columnId, gap);
    if (!order)
        return false;
    m_store->moveColumn(columnId, *order);
    return true;
}

bool KanbanPage::dropTask(const QString &taskId, const QString &targetColumnId, int gap)
{
    if (!m_store || !m_store->board())
        return false;
    // The index is worked out against the whole board, so the rules can see the task's current
    // column and position.
    const std::optional<int> index
        = kanban_drops::taskIndexForGap(*m_store->board(), taskId, targetColumnId, gap);
    if (!index)
        return false;
    m_store->moveTask(taskId, targetColumnId, *index);
    return true;
}

bool KanbanPage::columnDropMoves(const QString &columnId, int gap) const
{
    // Uses the same rule as dropColumn, so the preview and the real drop always agree.
    return m_store && kanban_drops::columnOrderForGap(m_store->columns(), columnId, gap);
}

bool KanbanPage::taskDropMoves(const QString &taskId, const QString &targetColumnId, int gap) const
{
    return m_store && m_store->board()
        && kanban_drops::taskIndexForGap(*m_store->board(), taskId, targetColumnId, gap);
}

QString KanbanPage::deleteQuestion(const QString &columnId) const
{
    if (!m_store || !m_store->board())
        return {};
    // An unknown column gets an empty name. The count includes archived tasks, because deleting
    // the column removes those too.
    return kanban_texts::deleteColumnQuestion(m_store->getColumnName(columnId).value_or(QString()),
        board_actions::tasksRemovedWithColumn(*m_store->board(), columnId));
}

double KanbanPage::edgeScroll(double pointer, double viewLength, double position,
    double minPosition, double maxPosition) const
{
    return edge_scroll::nextPosition(pointer, viewLength, position, minPosition, maxPosition);
}

double KanbanPage::sheetHeight(
    double startHeight, double dy, double available, double minFraction, double maxFraction) const
{
    return sheet_drag::dragged(startHeight, dy, available, { minFraction, maxFraction }).height;
}

bool KanbanPage::sheetClosesOnRelease(
    double startHeight, double dy, double available, double minFraction) const
{
    // Passing 1 as the upper fraction lets the sheet reach the full available height. Only the
    // close decision is read.
    return sheet_drag::dragged(startHeight, dy, available, { minFraction, 1 }).closesOnRelease;
}

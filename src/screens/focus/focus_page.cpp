#include "focus_page.h"

#include "screens/focus/rules/focus_screen.h"
#include "widgets/home_store_access.h"

using namespace focus_screen;

FocusPage::FocusPage(QObject *parent)
    : QObject(parent)
{
}

void FocusPage::componentComplete()
{
    m_store = &todoStoreOf(*this);
    connect(m_store, &TodoProvider::changed, this, &FocusPage::sessionChanged);
    m_complete = true;
    takeTodo();
}

void FocusPage::setTodoId(const QString &id)
{
    if (m_todoId == id)
        return;
    m_todoId = id;
    Q_EMIT todoIdChanged();
    takeTodo();
}

// The page shows the to-do as it was when it opened; only its focused time is read live.
void FocusPage::takeTodo()
{
    if (!m_complete || !m_store)
        return;
    const Todo *stored = storedTodo();
    m_todo = stored ? *stored : Todo {};
    m_todo.id = m_todoId;
    Q_EMIT todoChanged();
    Q_EMIT sessionChanged();
}

FocusSessionState FocusPage::session() const
{
    return m_store ? FocusSessionState::of(*m_store) : FocusSessionState {};
}

const Todo *FocusPage::storedTodo() const
{
    return m_store ? m_store->find(m_todoId) : nullptr;
}

QColor FocusPage::todoColor() const
{
    return QColor::fromRgba(m_todo.color());
}

QColor FocusPage::presetSelectedColor() const
{
    QColor color = todoColor();
    color.setAlphaF(0.3f);
    return color;
}

QString FocusPage::pageTitle() const
{
    return focus_screen::pageTitle(session());
}

QString FocusPage::accumulatedText() const
{
    return focus_screen::accumulatedText(m_todo, storedTodo(), session());
}

int FocusPage::minutes() const
{
    return shownMinutes(session(), m_todo.focusMinutes);
}

QString FocusPage::minutesFrameText() const
{
    return focus_screen::minutesFrameText(minutes());
}

QVariantList FocusPage::presets() const
{
    QVariantList chips;
    for (const int preset : durationPresets()) {
        chips.append(QVariantMap {
            { QStringLiteral("minutes"), preset },
            { QStringLiteral("text"), presetChipText(preset) },
        });
    }
    return chips;
}

QString FocusPage::remainingText() const
{
    return focus_screen::remainingText(session());
}

QString FocusPage::elapsedText() const
{
    return focus_screen::elapsedText(session());
}

double FocusPage::ringProgress() const
{
    return focus_screen::ringProgress(session());
}

QColor FocusPage::ringTrackColor() const
{
    return QColor::fromRgba(kRingTrackColor);
}

QString FocusPage::mainButtonText() const
{
    return mainButton(session()).text;
}

QColor FocusPage::mainButtonColor() const
{
    return QColor::fromRgba(mainButton(session()).color);
}

QString FocusPage::resetText() const
{
    return focus_screen::resetText();
}

QString FocusPage::endEarlyText() const
{
    return focus_screen::endEarlyText();
}

QColor FocusPage::endEarlyColor() const
{
    return QColor::fromRgba(kEndEarlyColor);
}

QString FocusPage::customMinutesTitle() const
{
    return focus_screen::customMinutesTitle();
}

QString FocusPage::customMinutesLabel() const
{
    return focus_screen::customMinutesLabel();
}

FinishedDialog FocusPage::finishedDialog() const
{
    return focus_screen::finishedDialog(m_todo.title);
}

QColor FocusPage::finishedIconColor() const
{
    return QColor::fromRgba(kFinishedIconColor);
}

void FocusPage::openSession()
{
    if (!m_store)
        return;
    if (!m_store->isTodoFocusing(m_todoId))
        m_store->initFocusSession(m_todoId, plannedMinutes());
    // The store keeps one listener for good; once this page is gone it must do nothing.
    const QPointer<FocusPage> page(this);
    m_store->setOnFocusComplete([page](const QString &, int) {
        if (page)
            Q_EMIT page->focusCompleted();
    });
}

void FocusPage::updateCustomMinutes(int minutes)
{
    if (m_store)
        m_store->updateFocusDuration(clampFocusMinutes(minutes));
}

QString FocusPage::customMinutesText() const
{
    return focus_screen::customMinutesText(session());
}

void FocusPage::applyCustomMinutes(const QString &text)
{
    if (const std::optional<int> minutes = customMinutesEntry(text))
        updateCustomMinutes(*minutes);
}

void FocusPage::pressMainButton()
{
    if (!m_store)
        return;
    if (mainButton(session()).pauses)
        m_store->pauseFocusTimer();
    else
        m_store->startFocusTimer();
}

void FocusPage::reset()
{
    if (m_store)
        m_store->resetFocusTimer();
}

QVariantMap FocusPage::earlyEndDialog() const
{
    const EarlyEndDialog dialog = focus_screen::earlyEndDialog(session().elapsedSeconds);
    return {
        { QStringLiteral("title"), dialog.title },
        { QStringLiteral("elapsedLine"), dialog.elapsedLine },
        { QStringLiteral("warning"), dialog.warning },
        { QStringLiteral("continueText"), dialog.continueText },
        { QStringLiteral("confirmText"), dialog.confirmText },
        { QStringLiteral("confirmColor"), QColor::fromRgba(dialog.confirmColor) },
        { QStringLiteral("savedMessage"), dialog.savedMessage },
    };
}

void FocusPage::endEarly()
{
    if (m_store)
        m_store->endFocusEarly();
}

void FocusPage::startAnotherSession()
{
    if (m_store)
        m_store->initFocusSession(m_todo.id, plannedMinutes());
}

// The form lets a to-do plan 0 or fewer minutes, and more than the page offers. A session of
// no length would count nothing and still report itself completed a second after starting,
// so the planned length is held to the lengths the page can set.
int FocusPage::plannedMinutes() const
{
    return clampFocusMinutes(m_todo.focusMinutes);
}

#include "focus_banner_view.h"

#include "providers/todo_provider.h"

#include <utility>

FocusBannerView::FocusBannerView(QObject *parent)
    : QObject(parent)
{
}

void FocusBannerView::followStore(TodoProvider &store)
{
    connect(&store, &TodoProvider::focusSessionChanged, this, &FocusBannerView::follow);
}

void FocusBannerView::follow()
{
    focus_banner::FocusBanner banner;
    if (m_store)
        banner = focus_banner::buildFocusBanner(m_store->focusSessionState());
    // Every value is in place before the first signal, so a binding that reads several sees
    // one banner.
    const focus_banner::FocusBanner before = std::exchange(m_banner, std::move(banner));
    if (m_banner.running != before.running)
        Q_EMIT runningChanged();
    if (m_banner.remainingText != before.remainingText)
        Q_EMIT remainingTextChanged();
    if (m_banner.elapsedText != before.elapsedText)
        Q_EMIT elapsedTextChanged();
}

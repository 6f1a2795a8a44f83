#include "focus_banner_view.h"

#include "providers/todo_provider.h"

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
    if (banner == m_banner)
        return;
    m_banner = std::move(banner);
    Q_EMIT bannerChanged();
}

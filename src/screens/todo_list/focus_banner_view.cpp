#include "focus_banner_view.h"

#include "providers/todo_provider.h"

FocusBannerView::FocusBannerView(QObject *parent)
    : QObject(parent)
{
}

void FocusBannerView::setStore(TodoProvider *store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store)
        connect(m_store, &TodoProvider::focusSessionChanged, this, &FocusBannerView::follow);
    Q_EMIT storeChanged();
    follow();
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

/*
 * Reorders a page's header and footer around its content item in their parent's child list.
 */
#include "reading_order.h"

#include <QQuickItem>

ReadingOrder::ReadingOrder(QObject *parent)
    : QObject(parent)
{
}

void ReadingOrder::arrange(QQuickItem *page)
{
    if (!page)
        return;
    const auto part
        = [page](const char *name) { return page->property(name).value<QQuickItem *>(); };
    QQuickItem *content = part("contentItem");
    if (!content)
        return;
    // Each part is skipped when the page has none, and nothing moves without a content item.
    if (QQuickItem *header = part("header"))
        header->stackBefore(content);
    if (QQuickItem *footer = part("footer"))
        footer->stackAfter(content);
}

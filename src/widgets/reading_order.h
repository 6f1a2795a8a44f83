#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Tab moves through a page's items in the order of their parent's child list, and a Page holds
// its title bar and footer in the order they were set, after its content. This puts them in
// the order a reader meets them: title bar, content, footer. The same order draws the footer's
// shadow over the content.
class ReadingOrder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReadingOrder(QObject *parent = nullptr);

    Q_INVOKABLE void arrange(QQuickItem *page);
};

#pragma once

#include "models/focus_banner.h"
#include "widgets/store_link.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class TodoProvider;

// What the focus banner shows of the store's session: running or paused, the time left and
// the time focused since the last save. It follows the session's every tick, telling only of
// the texts that changed: a page binds many things to whether the session runs, and the tick
// changes the two times alone.
class FocusBannerView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY remainingTextChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedTextChanged)

public:
    explicit FocusBannerView(QObject *parent = nullptr);

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }

    bool running() const { return m_banner.running; }
    QString remainingText() const { return m_banner.remainingText; }
    QString elapsedText() const { return m_banner.elapsedText; }

Q_SIGNALS:
    void storeChanged();
    void runningChanged();
    void remainingTextChanged();
    void elapsedTextChanged();

private:
    void followStore(TodoProvider &store);
    void follow();

    StoreLink<FocusBannerView, TodoProvider> m_store { this,
        { .announce = &FocusBannerView::storeChanged,
            .follow = &FocusBannerView::followStore,
            .resync = &FocusBannerView::follow } };
    focus_banner::FocusBanner m_banner;
};

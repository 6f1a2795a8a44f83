#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <type_traits>

// A view object's hold on the store QML hands it: the pointer, the object's connections to the
// store, and whether QML has finished setting the object's properties. A view object then says
// only what it follows and what it redoes:
//
//     StoreLink<TagCardModel, TodoProvider> m_store { this,
//         { .announce = &TagCardModel::storeChanged, .follow = &TagCardModel::followStore,
//           .resync = &TagCardModel::refresh } };
//
// An object that QML tells when it is complete (a QQmlParserStatus) brings itself up to date
// once, then, with every property set, rather than once per property; any other object is up to
// date from its first store on.
template <typename Owner, typename Store> class StoreLink
{
public:
    struct Hooks
    {
        // The owner's NOTIFY signal of its store property.
        void (Owner::*announce)() = nullptr;
        // Connects the owner to a new store's signals and reads what it keeps of it.
        void (Owner::*follow)(Store &) = nullptr;
        // Brings the owner up to date with the store it has now (which may be none).
        void (Owner::*resync)() = nullptr;
    };

    StoreLink(Owner *owner, Hooks hooks)
        : m_owner(owner)
        , m_hooks(hooks)
    {
    }
    StoreLink(const StoreLink &) = delete;
    StoreLink &operator=(const StoreLink &) = delete;

    Store *get() const { return m_store; }
    operator Store *() const { return m_store; }
    Store *operator->() const { return m_store; }

    // Whether QML has set every property of the owner; always so for an owner QML does not tell.
    bool ownerComplete() const { return m_ownerComplete; }

    // Swaps the store: the owner's connections to the old one go, it follows the new one, the
    // change is announced and the owner brought up to date. Setting the same store does nothing.
    void set(Store *store)
    {
        if (store == m_store)
            return;
        if (m_store)
            QObject::disconnect(m_store, nullptr, m_owner, nullptr);
        m_store = store;
        if (m_store && m_hooks.follow)
            (m_owner->*m_hooks.follow)(*m_store);
        if (m_hooks.announce)
            (m_owner->*m_hooks.announce)();
        if (m_ownerComplete)
            resync();
    }

    // The owner's componentComplete().
    void complete()
    {
        m_ownerComplete = true;
        resync();
    }

private:
    void resync()
    {
        if (m_hooks.resync)
            (m_owner->*m_hooks.resync)();
    }

    Owner *m_owner;
    Hooks m_hooks;
    // Guarded: a page torn down after its store must not reach the store's remains.
    QPointer<Store> m_store;
    bool m_ownerComplete = !std::is_base_of_v<QQmlParserStatus, Owner>;
};

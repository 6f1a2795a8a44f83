#include "widgets/store_link.h"

#include <QTest>

#include <memory>

namespace {

class Store : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void changed();
};

// What a view object does with its store, counted.
class Owner : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    void classBegin() override { }
    void componentComplete() override { link.complete(); }

    int announced = 0;
    int resynced = 0;
    int followedChanges = 0;
    StoreLink<Owner, Store> link { this,
        { .announce = &Owner::announce, .follow = &Owner::follow, .resync = &Owner::resync } };

private:
    void announce() { ++announced; }
    void follow(Store &store)
    {
        connect(&store, &Store::changed, this, [this] { ++followedChanges; });
    }
    void resync() { ++resynced; }
};

// The same, for an object that QML does not tell when it is complete.
class PlainOwner : public QObject
{
public:
    int resynced = 0;
    StoreLink<PlainOwner, Store> link { this, { .resync = &PlainOwner::resync } };

private:
    void resync() { ++resynced; }
};

} // namespace

class StoreLinkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QML sets the store before it finishes the object: the object brings itself up to date
    // once, with every property set, and on every later store.
    void resyncWaitsForTheOwnerToBeComplete()
    {
        Store first;
        Store second;
        Owner owner;
        owner.link.set(&first);
        QCOMPARE(owner.announced, 1);
        QCOMPARE(owner.resynced, 0);
        owner.componentComplete();
        QCOMPARE(owner.resynced, 1);
        owner.link.set(&second);
        QCOMPARE(owner.announced, 2);
        QCOMPARE(owner.resynced, 2);
        owner.link.set(&second);
        QCOMPARE(owner.announced, 2);
        QCOMPARE(owner.resynced, 2);

        PlainOwner plain;
        plain.link.set(&first);
        QCOMPARE(plain.resynced, 1);
    }

    // Only the current store reaches the object; a store that goes away leaves no dangling
    // pointer behind.
    void onlyTheCurrentStoreIsFollowed()
    {
        auto first = std::make_unique<Store>();
        Store second;
        Owner owner;
        owner.link.set(first.get());
        Q_EMIT first->changed();
        QCOMPARE(owner.followedChanges, 1);
        owner.link.set(&second);
        Q_EMIT first->changed();
        Q_EMIT second.changed();
        QCOMPARE(owner.followedChanges, 2);

        owner.link.set(first.get());
        first.reset();
        QCOMPARE(owner.link.get(), nullptr);
        owner.link.set(&second);
        Q_EMIT second.changed();
        QCOMPARE(owner.followedChanges, 3);
    }
};

QTEST_GUILESS_MAIN(StoreLinkTest)
#include "tst_store_link.moc"

#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Clock;
class QJSEngine;
class QQmlEngine;
class SyncController;

// What the sync card shows: the switch, the account, the lists found at sign-in with the chosen
// one, and the status line. The card only lays these out and forwards its clicks here. One
// instance, made by main (or a test) and handed to QML with use().
class SyncSettingsView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(QString serverAddress READ serverAddress NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    // The names of the lists found at sign-in, and the position of the chosen one (-1: none).
    Q_PROPERTY(QStringList listNames READ listNames NOTIFY changed)
    Q_PROPERTY(int chosenList READ chosenList NOTIFY changed)
    // The chosen list's name, known also before this run's sign-in.
    Q_PROPERTY(QString chosenListName READ chosenListName NOTIFY changed)
    Q_PROPERTY(bool canSyncNow READ canSyncNow NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool statusIsProblem READ statusIsProblem NOTIFY changed)

public:
    SyncSettingsView(SyncController &sync, const Clock &clock, QObject *parent = nullptr);

    static void use(SyncSettingsView *view);
    static SyncSettingsView *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    bool enabled() const;
    QString serverAddress() const;
    QString userName() const;
    bool busy() const;
    bool signedIn() const;
    QStringList listNames() const;
    int chosenList() const;
    QString chosenListName() const;
    bool canSyncNow() const;
    QString statusText() const;
    bool statusIsProblem() const;

    Q_INVOKABLE void setEnabled(bool enabled);
    Q_INVOKABLE void signIn(
        const QString &serverAddress, const QString &userName, const QString &password);
    Q_INVOKABLE void chooseList(int index);
    // "新建列表": a list named "Orvella" on the server, then chosen.
    Q_INVOKABLE void createList();
    Q_INVOKABLE void syncNow();
    // The day turned: "今天" in the status line may now be "昨天".
    void dayChanged() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    SyncController &m_sync;
    const Clock &m_clock;
};

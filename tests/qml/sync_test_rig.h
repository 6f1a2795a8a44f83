#pragma once

#include "fake_clock.h"
#include "fake_sync.h"
#include "screens/settings/sync_settings_view.h"
#include "sync/sync_controller.h"
#include "sync/sync_state_file.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The sync card's world in the Qt Quick tests: a calendar server in memory with Alice's two
// to-do lists, a secret store in memory and the sync state in a temporary folder. One sync
// store for the whole test file, as in the program.
class SyncTestRig : public QObject
{
    Q_OBJECT

public:
    explicit SyncTestRig(FakeClock &clock, QObject *parent = nullptr);
    ~SyncTestRig() override;

    Q_INVOKABLE void setSecretStoreAvailable(bool available) { m_secrets.available = available; }
    // From now on the chosen list answers every request with `status`.
    Q_INVOKABLE void answerListWith(int status);
    // Every password the secret store holds, and the sync state's file as text.
    Q_INVOKABLE QStringList storedSecrets() const { return m_secrets.secrets.values(); }
    Q_INVOKABLE QString stateFileText();
    // The scheduler's timer firing now.
    Q_INVOKABLE void pollScheduler() { m_sync->scheduler().poll(); }

private:
    void serve();

    FakeClock &m_clock;
    QTemporaryDir m_folder;
    FakeHttpTransport m_server;
    FakeSecretStore m_secrets;
    SyncStateFile m_stateFile;
    std::unique_ptr<SyncController> m_sync;
    std::unique_ptr<SyncSettingsView> m_view;
    int m_listStatus = 207;
};

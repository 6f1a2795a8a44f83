/*
 * Shows the sync controller to QML as one singleton. Each property reads the controller's state
 * when asked, and every controller change re-announces all of them through the single changed
 * signal. The card's actions are forwarded to the controller, and chooseList turns a position back
 * into a list's URL.
 */
#include "sync_settings_view.h"

#include "platform/clock.h"
#include "screens/settings/rules/sync_status_text.h"
#include "sync/sync_controller.h"

#include <QJSEngine>
#include <QPointer>

namespace {

// Becomes null when the registered view is destroyed.
QPointer<SyncSettingsView> g_view;

// The name of a list that "新建列表" makes: the program's own name, in every language.
const QString kNewListName = QStringLiteral("Orvella");

} // namespace

SyncSettingsView::SyncSettingsView(SyncController &sync, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_sync(sync)
    , m_clock(clock)
{
    // Any of the three controller signals re-announces every property.
    connect(&m_sync, &SyncController::stateChanged, this, &SyncSettingsView::changed);
    connect(&m_sync, &SyncController::activityChanged, this, &SyncSettingsView::changed);
    connect(&m_sync, &SyncController::listsChanged, this, &SyncSettingsView::changed);
}

void SyncSettingsView::use(SyncSettingsView *view)
{
    g_view = view;
}

SyncSettingsView *SyncSettingsView::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(g_view, "SyncSettingsView", "use() must be called before QML asks for it");
    // C++ ownership keeps the QML engine from deleting the view, which its maker owns.
    QJSEngine::setObjectOwnership(g_view.data(), QJSEngine::CppOwnership);
    return g_view.data();
}

bool SyncSettingsView::enabled() const
{
    return m_sync.state().enabled;
}

QString SyncSettingsView::serverAddress() const
{
    return m_sync.state().serverUrl;
}

QString SyncSettingsView::userName() const
{
    return m_sync.state().userName;
}

bool SyncSettingsView::busy() const
{
    return m_sync.activity() != SyncController::Activity::idle;
}

bool SyncSettingsView::signedIn() const
{
    return m_sync.isSignedIn();
}

QStringList SyncSettingsView::listNames() const
{
    QStringList names;
    for (const TodoList &list : m_sync.lists())
        names.append(list.name.isEmpty() ? list.url.path() : list.name);
    return names;
}

int SyncSettingsView::chosenList() const
{
    const QList<TodoList> &lists = m_sync.lists();
    for (qsizetype i = 0; i < lists.size(); ++i) {
        // The stored list URL is a fully encoded string, so each list's URL is encoded the same
        // way before comparing.
        if (lists.at(i).url.toString(QUrl::FullyEncoded) == m_sync.state().listUrl)
            return int(i);
    }
    // Before sign-in the lists are empty and this gives -1, while chosenListName still shows the
    // stored name.
    return -1;
}

QString SyncSettingsView::chosenListName() const
{
    return m_sync.state().listName;
}

bool SyncSettingsView::canSyncNow() const
{
    return enabled() && !busy() && !m_sync.state().listUrl.isEmpty();
}

QString SyncSettingsView::statusText() const
{
    return sync_status_text::statusLine(
        { m_sync.activity(), m_sync.problem(), !m_sync.state().listUrl.isEmpty(),
            m_sync.state().lastSyncedAt, m_clock.now(), m_sync.state().leftOutTodos() });
}

bool SyncSettingsView::statusIsProblem() const
{
    // Only while idle: during sign-in or syncing the status line shows the activity instead of the
    // problem.
    return m_sync.activity() == SyncController::Activity::idle
        && m_sync.problem() != sync_status::Problem::none;
}

void SyncSettingsView::setEnabled(bool enabled)
{
    m_sync.setEnabled(enabled);
}

void SyncSettingsView::signIn(
    const QString &serverAddress, const QString &userName, const QString &password)
{
    m_sync.signIn(serverAddress, userName, password);
}

void SyncSettingsView::chooseList(int index)
{
    // An out-of-range position, such as -1 for no selection, is ignored.
    if (index >= 0 && index < m_sync.lists().size())
        m_sync.chooseList(m_sync.lists().at(index).url);
}

void SyncSettingsView::createList()
{
    // The same fixed name in every language, not a translated text.
    m_sync.createList(kNewListName);
}

void SyncSettingsView::syncNow()
{
    m_sync.syncNow();
}

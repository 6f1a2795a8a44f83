/*
 * Gives QML tests a handle on the fixture behind the page: a fake clock and notifier, the to-do
 * store, an optional kanban store and the data folder they save into. Methods that read or replace
 * data files first wait for the stores' pending writes, so they see what was last saved. It also
 * drives the page directly by advancing focus ticks, running reminder and day-change checks, and
 * dragging with synthetic mouse events. It walks the item tree to list interactive controls that
 * have no accessible name.
 */
#include "qml_test_harness.h"

#include "models/format_error.h"
#include "models/todo_files.h"
#include "providers/kanban_provider.h"
#include "providers/todo_provider.h"
#include "test_store.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTime>
#include <QUuid>

// The clock, notifier and store are kept by reference, so they must outlive the harness.
QmlTestHarness::QmlTestHarness(FakeClock &clock, FakeNotifier &notifier, TodoProvider &todos,
    QString dataFolder, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_notifier(notifier)
    , m_todos(todos)
    , m_dataFolder(std::move(dataFolder))
{
}

QStringList QmlTestHarness::notifications() const
{
    // Each shown notification becomes one "title|body" line, in the order of the notifier's shown
    // list.
    QStringList lines;
    for (const auto &[title, body] : m_notifier.shown)
        lines.append(title + QLatin1Char('|') + body);
    return lines;
}

void QmlTestHarness::setNow(const QString &iso)
{
    // Text that does not parse leaves the clock unchanged.
    if (const auto moment = LocalDateTime::parseIso(iso))
        m_clock.set(*moment);
}

void QmlTestHarness::focusTicks(int count)
{
    for (int i = 0; i < count; ++i)
        m_todos.focusTick();
    // Emitted once after the whole batch, so a test can check notifications after all ticks have
    // been handled.
    Q_EMIT notified();
}

void QmlTestHarness::checkReminders()
{
    m_todos.checkReminders();
    Q_EMIT notified();
}

void QmlTestHarness::checkDayChange()
{
    // The kanban store, when there is one, also gets the day change, so both stores roll over
    // together.
    m_todos.checkDayChange();
    if (m_kanban)
        m_kanban->checkDayChange();
}

QString QmlTestHarness::readDataFile(const QString &name) const
{
    // Pending writes are awaited first so the file read is the last one saved.
    m_todos.waitForWrites();
    if (m_kanban)
        m_kanban->waitForWrites();
    // Data files live in the Mivora subfolder. A missing file reads as an empty string, the same
    // as an empty file.
    QFile file(m_dataFolder + QStringLiteral("/Mivora/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

namespace {

bool isInteractiveRole(QAccessible::Role role)
{
    // Roles whose items a user can operate and that therefore need a name for assistive
    // technology.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::MenuItem:
    case QAccessible::PageTab: // a tab button; a page says it is one too, see below
    case QAccessible::Link:
    case QAccessible::ListItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *interface = object ? QAccessible::queryAccessibleInterface(object)
                                             : nullptr;
    return interface ? interface->text(QAccessible::Name).trimmed() : QString();
}

// An item takes clicks when it is a MouseArea or when it has a TapHandler child.
bool takesClicks(const QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea"))
        return true;
    const QObjectList children = item->children();
    return std::any_of(children.cbegin(), children.cend(),
        [](const QObject *child) { return child->inherits("QQuickTapHandler"); });
}

void collectUnnamed(QQuickItem *item, QStringList &unnamed)
{
    // Hidden, disabled or fully transparent items are skipped together with their whole subtree.
    if (!item->isVisible() || !item->isEnabled() || item->opacity() == 0)
        return;
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(item);
    // Pages are excluded because they report the PageTab role, the same as tab buttons.
    const bool hasRole
        = interface && isInteractiveRole(interface->role()) && !item->inherits("QQuickPage");
    const bool clickable = takesClicks(item);
    // An item counts as a control when it has an interactive role, takes focus on Tab, or takes
    // clicks.
    if (hasRole || item->activeFocusOnTab() || clickable) {
        QString name = accessibleName(item);
        // A click area without a role often fills a named parent, so the parent's name is accepted
        // for it.
        if (name.isEmpty() && clickable && !hasRole)
            name = accessibleName(item->parentItem());
        if (name.isEmpty()) {
            // Each unnamed control is reported with its objectName, class and scene position, so
            // it can be found.
            const QPointF at = item->mapToScene(QPointF(0, 0));
            unnamed.append(
                QStringLiteral("%1 (%2) at %3,%4")
                    .arg(item->objectName(), QString::fromLatin1(item->metaObject()->className()))
                    .arg(at.x())
                    .arg(at.y()));
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectUnnamed(child, unnamed);
}

} // namespace

QStringList QmlTestHarness::unnamedControls(QQuickItem *root) const
{
    QStringList unnamed;
    if (root)
        collectUnnamed(root, unnamed);
    return unnamed;
}

QString QmlTestHarness::artifactPath(const QString &name) const
{
    const QDir artifacts(QStringLiteral(ORVELLA_ARTIFACTS_DIR));
    // mkpath(".") creates the artifacts folder itself when it is missing.
    artifacts.mkpath(QStringLiteral("."));
    return artifacts.filePath(name);
}

bool QmlTestHarness::writeDataFile(const QString &name, const QString &text)
{
    m_todos.waitForWrites();
    if (m_kanban)
        m_kanban->waitForWrites();
    const QString folder = m_dataFolder + QStringLiteral("/Mivora");
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// Saving is made to fail by moving the Mivora folder aside and placing a plain file at its path.
// Any older ".away" folder is removed first so the rename can succeed.
bool QmlTestHarness::blockDataFolder()
{
    m_todos.waitForWrites();
    if (m_kanban)
        m_kanban->waitForWrites();
    const QString folder = m_dataFolder + QStringLiteral("/Mivora");
    QDir(folder + QStringLiteral(".away")).removeRecursively();
    QFile blocker(folder);
    return QDir().rename(folder, folder + QStringLiteral(".away"))
        && blocker.open(QIODevice::WriteOnly);
}

bool QmlTestHarness::unblockDataFolder()
{
    const QString folder = m_dataFolder + QStringLiteral("/Mivora");
    // The blocking file must be removed before the folder can be renamed back into its place.
    return QFile::remove(folder) && QDir().rename(folder + QStringLiteral(".away"), folder);
}

void QmlTestHarness::retrySaves()
{
    // Each file is asked to save again, including the board file when a kanban store is present.
    m_todos.todosFile().retrySave();
    m_todos.tagsFile().retrySave();
    if (m_kanban)
        m_kanban->boardFile().retrySave();
}

void QmlTestHarness::clearTodos()
{
    // The loop runs over a separate local list, so deleteTodo changing the store's list cannot
    // disturb it.
    const QList<Todo> todos = m_todos.todos();
    for (const Todo &todo : todos)
        m_todos.deleteTodo(todo.id);
}

QString QmlTestHarness::addTodo(const QVariantMap &fields)
{
    // Each to-do gets a fresh braceless UUID. The task date is read as ISO text, and the repeat
    // rule defaults to 0 when the field is absent.
    Todo todo = makeTodo(QUuid::createUuid().toString(QUuid::WithoutBraces),
        fields.value(QStringLiteral("title")).toString(),
        QDate::fromString(fields.value(QStringLiteral("taskDate")).toString(), Qt::ISODate),
        RepeatRule(fields.value(QStringLiteral("repeatRule"), 0).toInt()));
    if (fields.contains(QStringLiteral("colorValue")))
        todo.colorValue = fields.value(QStringLiteral("colorValue")).toLongLong();
    if (fields.contains(QStringLiteral("reminderTime"))) {
        // The reminder is given as "HH:mm" text.
        const QTime time = QTime::fromString(
            fields.value(QStringLiteral("reminderTime")).toString(), QStringLiteral("HH:mm"));
        todo.reminderTime = TimeOfDay { time.hour(), time.minute() };
    }
    m_todos.addTodo(todo);
    return todo.id;
}

void QmlTestHarness::drag(QQuickItem *item, const QVariantList &path)
{
    // Coordinates in the path are local to the item and are mapped to the scene. Each point's
    // "after" is the delay in milliseconds before its event.
    if (!item || !item->window() || path.isEmpty())
        return;
    QQuickWindow *window = item->window();
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QVariantMap point = path.at(i).toMap();
        const QPoint at = item->mapToScene(QPointF(point.value(QStringLiteral("x")).toDouble(),
                                               point.value(QStringLiteral("y")).toDouble()))
                              .toPoint();
        const int after = point.value(QStringLiteral("after")).toInt();
        // The first point presses, the last one releases, and the points between them move.
        if (i == 0)
            QTest::mousePress(window, Qt::LeftButton, {}, at, after);
        else if (i + 1 < path.size())
            QTest::mouseMove(window, at, after);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, at, after);
    }
}

void QmlTestHarness::addTodos(const QString &json)
{
    try {
        // decodeTodos reads the whole text before anything is added, so malformed JSON adds
        // nothing and is only logged.
        for (const Todo &todo : todo_files::decodeTodos(json.toUtf8()))
            m_todos.addTodo(todo);
    } catch (const FormatError &error) {
        qWarning("addTodos: %s", error.what());
    }
}

void QmlTestHarness::clearTags()
{
    // tags.json is overwritten with an empty array, then loadTodos makes the store read it back.
    m_todos.waitForWrites();
    QFile file(m_dataFolder + QStringLiteral("/Mivora/tags.json"));
    if (file.open(QIODevice::WriteOnly))
        file.write("[]");
    file.close();
    m_todos.loadTodos();
}

QUrl QmlTestHarness::documentsFileUrl(const QString &name) const
{
    // The URL is built from the data folder itself, not from its Mivora subfolder.
    return QUrl::fromLocalFile(m_dataFolder + QLatin1Char('/') + name);
}

QString QmlTestHarness::readFile(const QUrl &url) const
{
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

import QtQuick
import QtQuick.Controls
import QtTest
import Orvella
import OrvellaTest

// Every page as assistive technology meets it: each visible, enabled control has a name. A
// page joins the walk with one row of the table.
Item {
    id: root

    width: 400
    height: 700

    Component {
        id: home

        HomeScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: todoForm

        TodoFormScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: focus

        FocusScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: settings

        SettingsScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: calendar

        CalendarScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: statistics

        StatisticsScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: search

        SearchScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: kanban

        KanbanScreen {
            width: root.width
            height: root.height
        }
    }

    // What the walk must find: a button without text, a text field without a name and an item
    // that only a MouseArea makes clickable.
    Component {
        id: unnamed

        Column {
            Button {}

            TextField {}

            Rectangle {
                width: 20
                height: 20

                MouseArea {
                    anchors.fill: parent
                }
            }

            Button {
                text: "有名字"
                Accessible.name: text
            }
        }
    }

    TestCase {
        name: "Accessibility"
        when: windowShown

        property string todoId
        property string weeklyId

        function initTestCase() {
            Harness.setNow("2025-03-07T09:00:00")
            TodoProvider.setSelectedDate(new Date(2025, 2, 7))
            Harness.clearTodos()
            todoId = Harness.addTodo({ "title": "写周报", "taskDate": "2025-03-07",
                                       "reminderTime": "18:00" })
            weeklyId = Harness.addTodo({ "title": "周会", "taskDate": "2025-03-07", "repeatRule": 2 })
            TodoProvider.toggleTodoStatus(todoId, new Date(2025, 2, 7))
            verify(Harness.writeDataFile("kanban.json", JSON.stringify(board())))
            KanbanProvider.loadBoard()
        }

        // Two columns with a labelled, dated card and a plain one, an archived task, a label.
        function board() {
            const task = (id, columnId, order, extra) => Object.assign({
                id: id, columnId: columnId, title: id, description: "", priority: 1,
                labelIds: [], order: order, createdAt: "2025-03-01T08:30:00.000",
                updatedAt: "2025-03-01T08:30:00.000", isArchived: false
            }, extra || {})
            return {
                id: "board", name: "我的看板",
                columns: [{ id: "todo", name: "待办", order: 0 },
                          { id: "doing", name: "进行中", order: 1 }],
                tasks: [task("A", "todo", 0, { title: "写周报", description: "汇总",
                                               labelIds: ["l1"],
                                               dueDate: "2025-03-08T00:00:00.000" }),
                        task("B", "todo", 1),
                        task("Old", "todo", 2, { isArchived: true, labelIds: ["l1"],
                                                 archivedAt: "2025-03-05T10:00:00.000",
                                                 archivedFromColumnId: "todo" })],
                labels: [{ id: "l1", name: "功能", colorValue: 0xFF3B82F6 }],
                createdAt: "2025-03-01T08:00:00.000"
            }
        }

        // The window of a page's popup, once it is open: its item holds header, content and
        // footer.
        function popupOf(objectName) {
            return (page) => {
                tryVerify(() => findChild(page, objectName) !== null
                          && findChild(page, objectName).opened)
                return findChild(page, objectName).contentItem.parent
            }
        }

        function click(objectName) {
            return (page) => mouseClick(findChild(page, objectName))
        }

        function test_theWalkFindsUnnamedControls() {
            const column = createTemporaryObject(unnamed, root)
            waitForRendering(column)
            compare(Harness.unnamedControls(column).length, 3)
        }

        function test_everyControlHasAName_data() {
            return [
                { tag: "home", component: home },
                { tag: "to-do form, new", component: todoForm },
                { tag: "to-do form, edit", component: todoForm, properties: { "todoId": todoId } },
                { tag: "to-do form, weekly", component: todoForm, properties: { "todoId": weeklyId } },
                { tag: "focus", component: focus, properties: { "todoId": todoId } },
                { tag: "settings", component: settings },
                { tag: "calendar, month", component: calendar },
                { tag: "calendar, week", component: calendar, prepare: click("viewSwitchButton") },
                { tag: "statistics, charts", component: statistics },
                { tag: "statistics, tags", component: statistics, prepare: click("tagsTabButton") },
                { tag: "search", component: search,
                  prepare: (page) => findChild(page, "searchField").text = "周" },
                { tag: "kanban board, filtering", component: kanban,
                  prepare: click("filterButton") },
                { tag: "kanban task dialog", component: kanban,
                  prepare: (page) => page.showEditTaskDialog("todo", "A"),
                  walk: popupOf("taskDialog") },
                { tag: "kanban column edit dialog", component: kanban,
                  prepare: (page) => page.showEditColumnDialog("todo"),
                  walk: popupOf("columnEditDialog") },
                { tag: "kanban archive panel", component: kanban,
                  prepare: (page) => page.showArchivePanel(), walk: popupOf("archivePanel") },
                { tag: "kanban label manager", component: kanban,
                  prepare: (page) => page.showLabelManager(), walk: popupOf("labelManager") },
            ]
        }

        function test_everyControlHasAName(data) {
            const page = createTemporaryObject(data.component, root, data.properties || {})
            verify(page)
            waitForRendering(page)
            if (data.prepare) {
                data.prepare(page)
                waitForRendering(page)
            }
            compare(Harness.unnamedControls(data.walk ? data.walk(page) : page), [])
        }
    }
}

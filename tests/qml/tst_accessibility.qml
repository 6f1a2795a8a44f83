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
            compare(Harness.unnamedControls(page), [])
        }
    }
}

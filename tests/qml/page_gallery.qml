import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvella
import OrvellaTest

// Pictures of every page with the same few to-dos at the same moment, for people to look at
// and for comparing two builds pixel by pixel: a change meant to leave the pages alone must
// leave these pictures alone. Run under a real X display by tests/e2e/test_page_gallery.py.
Item {
    id: root

    width: 400
    height: 600
    // As the application window sets them, so that the pages draw as they do in the program.
    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.foreground: Theme.textPrimary
    Material.background: Theme.pageBackground

    Component {
        id: homeComponent

        HomeScreen {
            anchors.fill: parent
        }
    }

    Component {
        id: formComponent

        TodoFormScreen {
            anchors.fill: parent
        }
    }

    Component {
        id: focusComponent

        FocusScreen {
            anchors.fill: parent
        }
    }

    Component {
        id: settingsComponent

        SettingsScreen {
            anchors.fill: parent
        }
    }

    Component {
        id: calendarComponent

        CalendarScreen {
            anchors.fill: parent
        }
    }

    Component {
        id: searchComponent

        SearchScreen {
            anchors.fill: parent
        }
    }

    Component {
        id: boardComponent

        KanbanScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "PageGallery"
        when: windowShown

        function todo(id, title, fields) {
            return Object.assign({
                id: id, title: title, notes: "", colorValue: 0xFF2196F3,
                taskDate: "2025-03-07T00:00:00.000", deadlineType: 0, repeatRule: 0,
                repeatWeekdays: [], isCompleted: false, focusMinutes: 25,
                totalFocusedSeconds: 0, tags: [], completedDates: [], completedTimestamps: {},
                createdAt: "2025-03-01T08:30:00.000"
            }, fields)
        }

        function todos() {
            return [
                todo("report", "写周报", { tags: ["工作", "重要"], deadlineType: 1,
                     deadlineDate: "2025-03-10T00:00:00.000", totalFocusedSeconds: 3000,
                     notes: "周五下班前发出" }),
                todo("words", "背单词", { colorValue: 0xFF4CAF50, tags: ["学习"],
                     repeatRule: 1, completedDates: ["2025-03-06"],
                     completedTimestamps: { "2025-03-06": "2025-03-06T07:40:00.000" },
                     reminderTime: { hour: 20, minute: 30 } }),
                todo("run", "晨跑", { colorValue: 0xFFFF9800, tags: ["运动"], isCompleted: true,
                     completedAt: "2025-03-07T07:10:00.000" }),
                todo("meeting", "周会", { colorValue: 0xFF9C27B0, repeatRule: 2,
                     repeatWeekdays: [5], taskDate: "2025-02-28T00:00:00.000" }),
                todo("shop", "买菜", { colorValue: 0xFFE91E63, tags: ["生活"],
                     taskDate: "2025-03-09T00:00:00.000" })
            ]
        }

        function board() {
            const task = (id, columnId, order, extra) => Object.assign({
                id: id, columnId: columnId, title: id, description: "", priority: 1,
                labelIds: [], order: order, createdAt: "2025-03-01T08:30:00.000",
                updatedAt: "2025-03-01T08:30:00.000", isArchived: false
            }, extra || {})
            return {
                id: "board", name: "我的看板",
                columns: [
                    { id: "todo", name: "待办", order: 0 },
                    { id: "doing", name: "进行中", order: 1, backgroundColor: 0xFF78909C },
                    { id: "done", name: "已完成", order: 2 }
                ],
                tasks: [
                    task("写方案", "todo", 0, { priority: 2, labelIds: ["l1"] }),
                    task("订机票", "todo", 1, { dueDate: "2025-03-09T00:00:00.000" }),
                    task("评审代码", "doing", 0, { description: "两个合并请求" }),
                    task("发布", "done", 0, { priority: 0 })
                ],
                labels: [{ id: "l1", name: "工作", colorValue: 0xFF2196F3 }],
                createdAt: "2025-03-01T08:00:00.000"
            }
        }

        function picture(component, name, properties, prepare) {
            const page = createTemporaryObject(component, root, properties || {})
            waitForRendering(page)
            if (prepare)
                prepare(page)
            // Transitions and the tab bar's sliding line settle before the picture.
            wait(400)
            waitForRendering(page)
            grabImage(root).save(name + ".png")
            page.destroy()
        }

        function test_pictures() {
            Harness.setNow("2025-03-07T09:00:00")
            TodoProvider.setSelectedDate(new Date(2025, 2, 7))
            Harness.clearTodos()
            Harness.addTodos(JSON.stringify(todos()))
            verify(Harness.writeDataFile("kanban.json", JSON.stringify(board())))
            KanbanProvider.loadBoard()

            picture(homeComponent, "home")
            picture(formComponent, "form_new")
            picture(formComponent, "form_edit", { todoId: "report" })
            picture(focusComponent, "focus", { todoId: "report" })
            picture(settingsComponent, "settings")
            picture(calendarComponent, "calendar_month")
            picture(calendarComponent, "calendar_week", {},
                    (page) => mouseClick(findChild(page, "viewSwitchButton")))
            picture(searchComponent, "search", {}, (page) => {
                const field = findChild(page, "searchField")
                field.forceActiveFocus()
                field.text = "周"
            })
            // The pointer rests on the second card of the first column, which shows its hover
            // look, whatever pointer the pages before left behind.
            picture(boardComponent, "board", {}, () => mouseMove(root, 100, 255))
        }
    }
}

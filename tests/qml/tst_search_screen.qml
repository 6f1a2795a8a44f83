import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvella
import OrvellaTest

// The search page over the real store, with the home screen beside it wired as the window
// wires them: choosing a result selects its day there and brings its card into view.
Item {
    id: root

    width: 400
    height: 600
    // As the window sets them for every page.
    Material.theme: Material.Light
    Material.foreground: Theme.textPrimary

    Component {
        id: homeComponent

        HomeScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: searchComponent

        SearchScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "SearchScreen"
        when: windowShown

        property var home
        property var search

        // A to-do in its stored form; `fields` replace the defaults.
        function todo(id, fields) {
            return Object.assign({
                id: id,
                title: "任务" + id,
                colorValue: 0xFF2196F3,
                taskDate: "2025-03-07T00:00:00.000",
                deadlineType: 0,
                repeatRule: 0,
                repeatWeekdays: [],
                tags: [],
                completedDates: [],
                completedTimestamps: {},
                createdAt: "2025-03-01T08:00:00.000"
            }, fields)
        }

        function init() {
            Harness.setNow("2025-03-07T09:00:00")
            Harness.clearTodos()
            const todos = [
                todo("early", { title: "Quarterly Report", taskDate: "2025-03-01T00:00:00.000" }),
                todo("daily", { title: "晨读", notes: "读完报告", repeatRule: 1,
                                taskDate: "2025-03-03T00:00:00.000" }),
                todo("late", { title: "交报告", taskDate: "2025-03-09T00:00:00.000",
                               tags: ["深度 工作"] }),
            ]
            // Enough cards on 3月7日 that the last ones start out of view.
            for (let i = 0; i < 12; ++i)
                todos.push(todo("filler" + i, { title: "杂事 " + i }))
            todos.push(todo("hidden", { title: "月底 REPORT 汇总", colorValue: 0xFFE91E63 }))
            Harness.addTodos(JSON.stringify(todos))
            TodoProvider.setSelectedDate(new Date(2025, 2, 20))
            home = createTemporaryObject(homeComponent, root)
            search = createTemporaryObject(searchComponent, root)
            search.todoChosen.connect(home.revealTodo)
            waitForRendering(search)
        }

        function results() {
            return findChild(search, "searchResults")
        }

        function shown() {
            const list = results()
            const rows = []
            for (let row = 0; row < list.count; ++row) {
                const item = list.itemAtIndex(row)
                rows.push(item.title + "|" + item.dayHeading)
            }
            return rows
        }

        function type(text) {
            findChild(search, "searchField").text = text
            waitForRendering(search)
        }

        function test_explainsItselfUntilSomethingIsTyped() {
            verify(findChild(search, "searchField").activeFocus)
            compare(findChild(search, "searchField").placeholderText, "搜索待办")
            compare(findChild(search, "searchEmptyText").text, "按标题、备注或标签搜索所有待办")
            type("   ")
            compare(findChild(search, "searchEmptyText").text, "按标题、备注或标签搜索所有待办")
            type("没有这个")
            verify(findChild(search, "searchEmptyState").visible)
            compare(findChild(search, "searchEmptyText").text, "没有找到相关待办")
        }

        function test_resultsByDayNewestFirst() {
            type("报告")
            compare(shown(), ["交报告|2025年3月9日 周日", "晨读|2025年3月3日 周一"])
            // The repeating to-do shows once, with its rule.
            const daily = results().itemAtIndex(1)
            verify(findChild(daily, "resultRule").visible)
            compare(findChild(daily, "resultButton").Accessible.name, "晨读 每日")
            verify(findChild(daily, "dayHeading").visible)
            verify(!findChild(results().itemAtIndex(0), "resultRule").visible)

            // Case and full-width letters do not matter; tags are searched with their spaces.
            type("ＲＥＰＯＲＴ")
            compare(shown(), ["月底 REPORT 汇总|2025年3月7日 周五", "Quarterly Report|2025年3月1日 周六"])
            type("度 工")
            compare(shown(), ["交报告|2025年3月9日 周日"])
            // Tags read in the secondary text colour; the to-do's colour is only their mark.
            const tagged = results().itemAtIndex(0)
            verify(Qt.colorEqual(findChild(tagged, "resultTags").color, Theme.textSecondary))
            verify(Qt.colorEqual(findChild(tagged, "resultTagMark").color, "#2196F3"))

            // Typed key by key as well.
            type("")
            findChild(search, "searchField").forceActiveFocus()
            for (const key of "report")
                keyClick(key)
            compare(shown(), ["月底 REPORT 汇总|2025年3月7日 周五", "Quarterly Report|2025年3月1日 周六"])

            type("报")
            grabImage(search).save(Harness.artifactPath("search_page.png"))
        }

        function test_choosingAResultShowsItsCardOnHome() {
            const back = createTemporaryObject(signalSpy, root, { target: search, signalName: "back" })
            type("report")
            compare(results().count, 2)
            mouseClick(results().itemAtIndex(0))
            compare(back.count, 1)
            compare(TodoProvider.selectedDate, new Date(2025, 2, 7))

            const list = findChild(home, "todoListView")
            // After the daily to-do and the twelve others of the day.
            const row = TodoProvider.dayTodos.rowOf("hidden")
            compare(row, 13)
            waitForRendering(list)
            const card = list.itemAtIndex(row)
            verify(card, "the card is built")
            verify(card.y >= list.contentY && card.y + card.height <= list.contentY + list.height,
                   "the card is in view")
        }

        // A repeating to-do begun months back opens on its next day from today on, and a one-off
        // far in the past on its own day; either way the date strip shows and marks the day.
        function test_choosingARepeatOpensItsNextDay_data() {
            return [
                { tag: "weekly on Mondays since last year", query: "周会",
                  expected: new Date(2025, 2, 10) },
                { tag: "a one-off long past", query: "旧账", expected: new Date(2024, 5, 1) }
            ]
        }

        function test_choosingARepeatOpensItsNextDay(data) {
            Harness.addTodos(JSON.stringify([
                todo("weekly", { title: "周会", repeatRule: 2, repeatWeekdays: [1],
                                 taskDate: "2024-09-02T00:00:00.000" }),
                todo("old", { title: "旧账", taskDate: "2024-06-01T00:00:00.000" })
            ]))
            type(data.query)
            compare(results().count, 1)
            mouseClick(results().itemAtIndex(0))
            compare(TodoProvider.selectedDate, data.expected)

            const strip = findChild(home, "dateStrip")
            tryVerify(() => {
                for (let row = 0; row < strip.count; ++row) {
                    const cell = strip.itemAtIndex(row)
                    if (cell && cell.cellState === DateStrip.Selected)
                        return cell.x + cell.width > strip.contentX
                            && cell.x < strip.contentX + strip.width
                }
                return false
            }, 3000, "the strip shows the selected day, marked")
        }

        function test_keyboardReachesTheResults() {
            type("report")
            keyClick(Qt.Key_Down)
            verify(results().activeFocus)
            const chosen = createTemporaryObject(signalSpy, root, { target: search, signalName: "todoChosen" })
            verify(findChild(results().currentItem, "resultButton").activeFocus)
            // The result Enter opens shows the focus ring; the others do not.
            verify(findChild(results().currentItem, "focusRing").visible)
            verify(!findChild(results().itemAtIndex(1), "focusRing").visible)
            grabImage(search).save(Harness.artifactPath("search_keyboard_focus.png"))
            keyClick(Qt.Key_Return)
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], "hidden")
        }
    }
}

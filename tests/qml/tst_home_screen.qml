import QtQuick
import QtTest
import Orvella
import OrvellaTest

Item {
    id: root

    width: 400
    height: 600

    Component {
        id: screenComponent

        HomeScreen {
            width: 400
            height: 600
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    QuickAddForm {
        id: quickAdd

        store: TodoProvider
    }

    TodoCardActions {
        id: cardActions

        store: TodoProvider
    }

    TestCase {
        name: "HomeScreen"
        when: windowShown

        property var screen

        function init() {
            Harness.setNow("2025-03-07T09:00:00")
            Harness.checkDayChange()
            TodoProvider.setSelectedDate(new Date(2025, 2, 7))
            Harness.clearTodos()
            screen = createTemporaryObject(screenComponent, root)
            waitForRendering(screen)
        }

        function openPopup() {
            mouseClick(findChild(screen, "addTodoButton"))
            const popup = findChild(screen, "addTodoPopup")
            verify(popup)
            tryCompare(popup, "opened", true)
            return popup
        }

        function storedTodos() {
            return JSON.parse(Harness.readDataFile("todos.json"))
        }

        // Colours with an alpha part are kept at a finer grain than "#AARRGGBB" writes them.
        function colorNear(actual, expected) {
            const wanted = Qt.tint(expected, "transparent")
            return Math.abs(actual.r - wanted.r) < 0.003 && Math.abs(actual.g - wanted.g) < 0.003
                && Math.abs(actual.b - wanted.b) < 0.003 && Math.abs(actual.a - wanted.a) < 0.003
        }

        function cardCount() {
            return findChild(screen, "todoListView").count
        }

        function test_emptyDayExplainsItself() {
            TodoProvider.setSelectedDate(new Date(2025, 2, 20))
            const empty = findChild(screen, "emptyState")
            verify(empty.visible)
            compare(findChild(screen, "emptyTitle").text, "今天没有待办事项")
            compare(findChild(screen, "emptyHint").text, "点击下方按钮添加新任务")
        }

        function test_blankTitleAddsNothing() {
            const popup = openPopup()
            const title = findChild(popup, "addTodoTitleField")
            verify(title.activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            mouseClick(findChild(popup, "addTodoSaveButton"))
            verify(popup.opened)
            compare(cardCount(), 0)

            // A tap on the dimmed window around the card closes it.
            mouseClick(root, 5, 5)
            tryVerify(() => !findChild(screen, "addTodoPopup"))
            compare(cardCount(), 0)
        }

        function test_enterAddsToSelectedDayWithChosenColour() {
            TodoProvider.setSelectedDate(new Date(2025, 2, 10))
            const popup = openPopup()
            findChild(popup, "addTodoTitleField").text = "  买菜  "
            findChild(popup, "addTodoNotesField").text = "牛奶"
            mouseClick(findChild(popup.contentItem, "colorSwatch2"))
            findChild(popup, "addTodoTitleField").forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => !findChild(screen, "addTodoPopup"))

            compare(cardCount(), 1)
            const todo = storedTodos()[0]
            compare(todo.title, "买菜")
            compare(todo.notes, "牛奶")
            compare(todo.taskDate, "2025-03-10T00:00:00.000")
            compare(todo.colorValue, 0xFF4CAF50)
            compare(todo.id.length, 36)
        }

        function test_addButtonUsesBlueUnlessAnotherIsChosen() {
            const popup = openPopup()
            findChild(popup, "addTodoTitleField").text = "跑步"
            mouseClick(findChild(popup, "addTodoSaveButton"))
            tryVerify(() => !findChild(screen, "addTodoPopup"))
            compare(storedTodos()[0].colorValue, 0xFF2196F3)

            // A new opening starts empty again.
            const again = openPopup()
            compare(findChild(again, "addTodoTitleField").text, "")
            compare(again.selectedColorIndex, 0)
        }

        function test_moreOptionsHandsOverToTheForm() {
            const opened = createTemporaryObject(signalSpy, root, { target: screen, signalName: "openPage" })
            const popup = openPopup()
            findChild(popup, "addTodoTitleField").text = "不会带过去"
            mouseClick(findChild(popup, "addTodoMoreOptionsButton"))
            compare(opened.count, 1)
            compare(opened.signalArguments[0][0], "todoForm")
            compare(Object.keys(opened.signalArguments[0][1]).length, 0)
            tryVerify(() => !findChild(screen, "addTodoPopup"))
            compare(cardCount(), 0)
        }

        function test_titleBarOpensPages_data() {
            return [
                { tag: "statistics", button: "statisticsButton", page: "statistics" },
                { tag: "kanban", button: "kanbanButton", page: "kanban" },
                { tag: "calendar", button: "calendarButton", page: "calendar" },
                { tag: "settings", button: "settingsButton", page: "settings" },
            ]
        }

        function test_titleBarOpensPages(data) {
            const opened = createTemporaryObject(signalSpy, root, { target: screen, signalName: "openPage" })
            mouseClick(findChild(screen, data.button))
            compare(opened.count, 1)
            compare(opened.signalArguments[0][0], data.page)
        }

        function test_keysMoveTheSelectedDay() {
            keyClick(Qt.Key_Right)
            compare(TodoProvider.selectedDate, new Date(2025, 2, 8))
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(TodoProvider.selectedDate, new Date(2025, 2, 6))
            // Across the end of a month by calendar days.
            TodoProvider.setSelectedDate(new Date(2025, 2, 31))
            keyClick(Qt.Key_Right)
            compare(TodoProvider.selectedDate, new Date(2025, 3, 1))
            keyClick(Qt.Key_Home)
            compare(TodoProvider.selectedDate, new Date(2025, 2, 7))
        }

        function test_shortcutsOpenQuickAddAndSearch() {
            const opened = createTemporaryObject(signalSpy, root, { target: screen, signalName: "openPage" })
            keyClick(Qt.Key_N, Qt.ControlModifier)
            const popup = findChild(screen, "addTodoPopup")
            verify(popup)
            tryCompare(popup, "opened", true)
            verify(findChild(popup, "addTodoTitleField").activeFocus)
            // While the popup is open the page's keys are held off, and Esc closes it.
            keyClick(Qt.Key_F, Qt.ControlModifier)
            compare(opened.count, 0)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !findChild(screen, "addTodoPopup"))

            keyClick(Qt.Key_F, Qt.ControlModifier)
            compare(opened.count, 1)
            compare(opened.signalArguments[0][0], "search")
            mouseClick(findChild(screen, "searchButton"))
            compare(opened.count, 2)
            compare(opened.signalArguments[1][0], "search")
        }

        function test_tabShowsAFocusRingAndSpaceOrEnterPresses() {
            TodoProvider.setSelectedDate(new Date(2025, 2, 20))
            const today = findChild(screen, "todayButton")
            const search = findChild(screen, "searchButton")
            const pin = findChild(screen, "pinButton")
            const ring = findChild(today, "focusRing")
            verify(!ring.visible)
            keyClick(Qt.Key_Tab)
            verify(today.activeFocus, "the title bar comes first")
            verify(ring.visible)
            verify(Qt.colorEqual(ring.border.color, "#5B8DEF"))
            keyClick(Qt.Key_Space)
            compare(TodoProvider.selectedDate, new Date(2025, 2, 7))

            const opened = createTemporaryObject(signalSpy, root, { target: screen, signalName: "openPage" })
            keyClick(Qt.Key_Tab)
            verify(search.activeFocus)
            verify(!ring.visible)
            keyClick(Qt.Key_Return)
            compare(opened.count, 1)
            keyClick(Qt.Key_Tab)
            verify(pin.activeFocus, "then the buttons in reading order")
        }

        function test_pinFollowsTheSwitch() {
            const pin = findChild(screen, "pinButton")
            SettingsProvider.setAlwaysOnTop(false)
            compare(pin.tip, "窗口置顶")
            compare(pin.iconName, "pin-outline")
            verify(Qt.colorEqual(pin.iconColor, "#64748B"))
            mouseClick(pin)
            compare(SettingsProvider.alwaysOnTop, true)
            compare(pin.tip, "取消置顶")
            compare(pin.iconName, "pin")
            verify(Qt.colorEqual(pin.iconColor, "#5B8DEF"))
            SettingsProvider.setAlwaysOnTop(false)
            compare(pin.tip, "窗口置顶")
            compare(pin.iconName, "pin-outline")
        }

        function test_notesStayTwoLinesHighAndScroll() {
            const popup = openPopup()
            const box = findChild(popup, "addTodoNotesBox")
            const notes = findChild(popup, "addTodoNotesField")
            const emptyHeight = box.height
            const popupHeight = popup.height
            notes.forceActiveFocus()
            for (let line = 1; line <= 6; ++line) {
                keyClick(Qt.Key_1)
                keyClick(Qt.Key_Return)
            }
            waitForRendering(popup.contentItem)
            compare(box.height, emptyHeight)
            compare(popup.height, popupHeight)
            verify(notes.contentHeight > box.height)
            tryVerify(() => box.contentItem.contentY > 0, 1000, "the last line scrolls into sight")
            compare(notes.text, "1\n1\n1\n1\n1\n1\n")
        }

        function test_stripHeaderAndBackToToday() {
            const strip = findChild(screen, "dateStrip")
            // First render: today's cell (index 30) centred without animation.
            compare(strip.contentX, 30 * 66 - 400 / 2 + 33)
            compare(findChild(screen, "monthHeader").text, "2025年3月")
            verify(findChild(screen, "todayPill").visible)

            mouseClick(findChild(screen, "dateCell32"))
            compare(TodoProvider.selectedDate.getDate(), 9)
            TodoProvider.setSelectedDate(new Date(2025, 4, 2))
            compare(findChild(screen, "monthHeader").text, "2025年5月")
            verify(!findChild(screen, "todayPill").visible)
            tryCompare(strip, "contentX", (30 + 56) * 66 - 400 / 2 + 33)

            mouseClick(findChild(screen, "todayButton"))
            compare(TodoProvider.selectedDate.getMonth(), 2)
            compare(TodoProvider.selectedDate.getDate(), 7)
            verify(findChild(screen, "todayPill").visible)
            tryCompare(strip, "contentX", 30 * 66 - 400 / 2 + 33)
        }

        function test_newDayKeepsTheSelectedDayInSight() {
            const strip = findChild(screen, "dateStrip")
            compare(strip.contentX, 30 * 66 - 400 / 2 + 33)
            Harness.setNow("2025-03-08T00:00:30")
            Harness.checkDayChange()

            // Yesterday, still selected, is cell 29 now, centred again in one jump.
            tryVerify(() => strip.contentX !== 30 * 66 - 400 / 2 + 33)
            compare(strip.contentX, 29 * 66 - 400 / 2 + 33)
            const selected = strip.itemAtIndex(29)
            verify(selected.selected)
            compare(selected.dayNumberText, "7")
            verify(selected.x >= strip.contentX)
            verify(selected.x + selected.width <= strip.contentX + strip.width)
            compare(strip.itemAtIndex(30).dayNumberText, "8")
            verify(!findChild(screen, "todayPill").visible)
        }

        // A day beyond the strip's 365 days gets a marked cell of its own after them, and the
        // strip scrolls to its end to show it.
        function test_dayBeyondTheStripGetsACellAtItsEnd() {
            const strip = findChild(screen, "dateStrip")
            TodoProvider.setSelectedDate(new Date(2026, 2, 1))
            compare(findChild(screen, "monthHeader").text, "2026年3月")
            tryCompare(strip, "contentX", 366 * 66 - 400)
            for (let i = 360; i < 365; ++i)
                verify(!strip.itemAtIndex(i).selected)
            verify(strip.itemAtIndex(365).selected)
            compare(strip.itemAtIndex(365).dayNumberText, "1")
        }

        function test_stripLooks() {
            const strip = findChild(screen, "dateStrip")
            // 2025-03-08 is a Saturday, index 31; 2025-03-07 (today, a Friday) is selected.
            const saturday = strip.itemAtIndex(31)
            compare(saturday.weekdayText, "周六")
            compare(saturday.dayNumberText, "8")
            verify(Qt.colorEqual(saturday.weekdayColor, "#EF5350"))
            const today = strip.itemAtIndex(30)
            compare(today.weekdayText, "周五")
            verify(today.selected)
            verify(Qt.colorEqual(today.numberColor, "white"))

            mouseClick(saturday)
            verify(saturday.selected)
            verify(!today.selected)
            verify(colorNear(saturday.weekdayColor, "#e6ffffff"))
            verify(colorNear(today.borderColor, "#665b8def"))
            verify(Qt.colorEqual(today.weekdayColor, "#94A3B8"))
        }

        function test_scrolledCardsStayOffTheDateStrip() {
            for (let i = 0; i < 12; ++i)
                verify(quickAdd.save("待办 " + i, "", 0))
            waitForRendering(screen)
            const strip = findChild(screen, "dateSelector")
            const before = grabImage(strip)
            findChild(screen, "todoListView").contentY += 300
            waitForRendering(screen)
            const after = grabImage(strip)
            for (const y of [strip.height - 4, strip.height - 12])
                for (const x of [20, strip.width / 2, strip.width - 20])
                    verify(Qt.colorEqual(after.pixel(x, y), before.pixel(x, y)),
                           "strip pixel " + x + "," + y)
        }

        function test_screenshotWithAFewTodos() {
            for (const title of ["写周报", "买菜", "健身 30 分钟"])
                verify(quickAdd.save(title, title === "买菜" ? "牛奶、鸡蛋" : "", 0))
            waitForRendering(screen)
            const list = findChild(screen, "todoListView")
            cardActions.toggleForSelectedDay(list.itemAtIndex(1).todoId)
            cardActions.setReminderTime(list.itemAtIndex(0).todoId, 10, 30)
            TodoProvider.initFocusSession(list.itemAtIndex(2).todoId, 25)
            TodoProvider.startFocusTimer()
            Harness.focusTicks(65)
            // A fresh page, so no check-box animation is caught half-way.
            const fresh = createTemporaryObject(screenComponent, root)
            waitForRendering(fresh)
            // Kept beside the test run for people to look at; nothing compares it.
            grabImage(fresh).save(Harness.artifactPath("home_screen.png"))
            TodoProvider.endFocusEarly()
        }
    }
}

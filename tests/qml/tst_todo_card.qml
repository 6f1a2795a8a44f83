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

    // A card on its own, shown with the states the test gives it.
    Component {
        id: bareCard

        TodoCard {
            width: 360
            todoId: "bare"
            title: "截止"
            notes: ""
            color: "#2196F3"
            done: false
            tagChips: []
            focusing: false
            showsFocusBanner: false
            showsReminderButton: true
            hasReminder: false
            showsReminderLine: false
            countdownText: "剩余 3 天"
            countdownState: DeadlineCountdown.Later
            actions: cardActions
        }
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
        name: "TodoCard"
        when: windowShown

        property var screen
        property var opened

        function init() {
            TodoProvider.endFocusEarly()
            Harness.setNow("2025-03-07T09:00:00")
            TodoProvider.setSelectedDate(new Date(2025, 2, 7))
            Harness.clearTodos()
            screen = createTemporaryObject(screenComponent, root)
            opened = createTemporaryObject(signalSpy, root, { target: screen, signalName: "openPage" })
            waitForRendering(screen)
        }

        function cleanup() {
            TodoProvider.endFocusEarly()
        }

        function addTodos(titles) {
            for (const title of titles)
                verify(quickAdd.save(title, "", 0))
            waitForRendering(screen)
        }

        // Colours with an alpha part are kept at a finer grain than "#AARRGGBB" writes them.
        function colorNear(actual, expected) {
            const wanted = Qt.tint(expected, "transparent")
            return Math.abs(actual.r - wanted.r) < 0.003 && Math.abs(actual.g - wanted.g) < 0.003
                && Math.abs(actual.b - wanted.b) < 0.003 && Math.abs(actual.a - wanted.a) < 0.003
        }

        function card(row) {
            return findChild(screen, "todoListView").itemAtIndex(row)
        }

        function stored(row) {
            return JSON.parse(Harness.readDataFile("todos.json"))[row]
        }

        // Opens the popup behind `button` of the card and returns it once it is fully shown.
        function openFrom(cardItem, button, objectName) {
            mouseClick(findChild(cardItem, button))
            const popup = findChild(cardItem, objectName)
            verify(popup, objectName)
            tryCompare(popup, "opened", true)
            return popup
        }

        function test_tickAndUntickForTheSelectedDay() {
            addTodos(["写周报"])
            const first = card(0)
            const title = findChild(first, "todoTitle")
            verify(findChild(first, "reminderButton").visible)

            mouseClick(findChild(first, "todoCheckBox"))
            compare(stored(0).isCompleted, true)
            compare(card(0), first, "the row is updated in place")
            verify(first.done)
            verify(title.font.strikeout)
            verify(Qt.colorEqual(title.color, "#94A3B8"))
            verify(!findChild(first, "reminderButton").visible)

            mouseClick(findChild(first, "todoCheckBox"))
            compare(stored(0).isCompleted, false)
            verify(!findChild(first, "todoCheckBox").checked)
            verify(!title.font.strikeout)
        }

        function test_deleteAsksFirst() {
            addTodos(["写 %1 报告"])
            let dialog = openDeleteDialog()
            compare(dialog.title, "确认删除")
            compare(findChild(dialog.contentItem, "dialogLine0").text, "确定要删除 \"写 %1 报告\" 吗？")
            compare(findChild(dialog, "dialogCancelButton").text, "取消")
            compare(findChild(dialog, "dialogConfirmButton").text, "删除")
            verify(Qt.colorEqual(dialog.confirmColor, "#EF5350"))
            mouseClick(findChild(dialog, "dialogCancelButton"))
            tryVerify(() => !findChild(card(0), "deleteConfirmDialog"))
            compare(findChild(screen, "todoListView").count, 1)

            dialog = openDeleteDialog()
            mouseClick(findChild(dialog, "dialogConfirmButton"))
            tryCompare(findChild(screen, "todoListView"), "count", 0)
            compare(Harness.readDataFile("todos.json"), "[]")
        }

        function openDeleteDialog(row) {
            const shown = card(row || 0)
            const menu = openFrom(shown, "moreButton", "moreMenu")
            mouseClick(findChild(menu, "deleteMenuItem"))
            const dialog = findChild(shown, "deleteConfirmDialog")
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function shownTitles() {
            const list = findChild(screen, "todoListView")
            list.forceLayout()
            const titles = []
            for (let row = 0; row < list.count; ++row) {
                tryVerify(() => card(row) !== null)
                titles.push(card(row).title)
            }
            return titles
        }

        function deleteSecondCard() {
            mouseClick(findChild(openDeleteDialog(1), "dialogConfirmButton"))
            tryCompare(findChild(screen, "todoListView"), "count", 2)
            const message = findChild(screen, "undoMessage")
            tryCompare(message, "opened", true)
            return message
        }

        function test_deletionCanBeUndone() {
            addTodos(["甲", "乙", "丙"])
            mouseClick(findChild(card(1), "todoCheckBox"))
            TodoProvider.initFocusSession(card(1).todoId, 25)
            TodoProvider.startFocusTimer()
            Harness.focusTicks(90)
            TodoProvider.endFocusEarly()
            compare(stored(1).totalFocusedSeconds, 90)
            const before = Harness.readDataFile("todos.json")

            let message = deleteSecondCard()
            compare(message.text, "已删除「乙」")
            const undoButton = findChild(message.contentItem, "messageActionButton")
            compare(undoButton.text, "撤销")
            grabImage(root.Window.window.contentItem).save(Harness.artifactPath("undo_message.png"))
            mouseClick(undoButton)
            compare(shownTitles(), ["甲", "乙", "丙"])
            // The same record at the same place: its completion and focused time came back.
            compare(Harness.readDataFile("todos.json"), before)
            tryCompare(message, "opened", false)

            message = deleteSecondCard()
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(shownTitles(), ["甲", "乙", "丙"])
            verify(!message.opened)

            // Once the message has gone, Ctrl+Z still undoes the latest deletion, and only once.
            message = deleteSecondCard()
            findChild(message, "messageTimer").triggered()
            tryCompare(message, "visible", false)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(shownTitles(), ["甲", "乙", "丙"])
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(shownTitles(), ["甲", "乙", "丙"])
        }

        // The message offering "撤销" lies above "添加新待办", stays 8 s, and does not go while the
        // pointer rests on it.
        function test_undoMessageStaysClearAndLong() {
            addTodos(["甲", "乙", "丙"])
            const message = deleteSecondCard()
            const add = findChild(screen, "addTodoButton")
            const addTop = add.mapToItem(root, 0, 0).y
            const box = message.background
            const messageBottom = box.mapToItem(root, 0, box.height).y
            verify(messageBottom <= addTop, messageBottom + " lies over the button at " + addTop)
            const timer = findChild(message, "messageTimer")
            compare(timer.interval, 8000)
            verify(timer.running)

            mouseMove(box, box.width / 2, box.height / 2)
            tryCompare(timer, "running", false)
            mouseMove(root, 10, 300)
            tryCompare(timer, "running", true)
            grabImage(root.Window.window.contentItem).save(
                        Harness.artifactPath("undo_message_home.png"))
            mouseClick(findChild(message.contentItem, "messageActionButton"))
            compare(shownTitles(), ["甲", "乙", "丙"])
            verify(!findChild(screen, "addTodoPopup"))
        }

        function test_editOpensTheForm() {
            addTodos(["改我"])
            const menu = openFrom(card(0), "moreButton", "moreMenu")
            mouseClick(findChild(menu, "editMenuItem"))
            compare(opened.count, 1)
            compare(opened.signalArguments[0][0], "todoForm")
            compare(opened.signalArguments[0][1].todoId, card(0).todoId)
        }

        function test_pressOutsideTheMenuOnlyClosesIt() {
            addTodos(["任务A", "任务B"])
            const menu = openFrom(card(0), "moreButton", "moreMenu")
            mouseClick(findChild(card(1), "todoCheckBox"))
            tryVerify(() => !findChild(card(0), "moreMenu"))
            verify(!card(1).done)
            compare(stored(1).isCompleted, false)
        }

        function test_presetLandsAfterMidnight() {
            addTodos(["睡前吃药"])
            Harness.setNow("2025-03-07T23:50:00")
            const sheet = openFrom(card(0), "reminderButton", "reminderSheet")
            verify(!findChild(sheet, "clearReminderButton").visible)
            let above = -1
            for (const [minutes, label] of [[5, "5 分钟后"], [15, "15 分钟后"], [30, "30 分钟后"],
                                            [60, "1 小时后"]]) {
                const choice = findChild(sheet.contentItem, "reminderPreset" + minutes)
                compare(choice.text, label)
                verify(choice.y > above, label + " comes after the one above it")
                above = choice.y
            }
            mouseClick(findChild(sheet.contentItem, "reminderPreset30"))
            compare(JSON.stringify(stored(0).reminderTime), JSON.stringify({ hour: 0, minute: 20 }))
            verify(Qt.colorEqual(findChild(card(0), "reminderButton").iconColor, "#10B981"))
            compare(findChild(card(0), "reminderLineText").text, "提醒时间已过")
        }

        function test_pickedTimeCountsDownAndClearingKeepsTheRest() {
            addTodos(["开会"])
            let sheet = openFrom(card(0), "reminderButton", "reminderSheet")
            mouseClick(findChild(sheet, "pickReminderTimeButton"))
            const picker = findChild(card(0), "timeOfDayPickerDialog")
            tryCompare(picker, "opened", true)
            compare(findChild(picker, "hourTumbler").currentIndex, 9)
            compare(findChild(picker, "minuteTumbler").currentIndex, 0)
            findChild(picker, "hourTumbler").currentIndex = 10
            mouseClick(findChild(picker, "timePickerOkButton"))
            compare(JSON.stringify(stored(0).reminderTime), JSON.stringify({ hour: 10, minute: 0 }))
            tryVerify(() => !findChild(card(0), "timeOfDayPickerDialog"))

            // The line reads the clock again on every tick of its timer.
            Harness.setNow("2025-03-07T09:58:30")
            const line = findChild(card(0), "reminderLine")
            findChild(line, "reminderLineView").refresh()
            compare(findChild(line, "reminderLineText").text, "提醒倒计时: 1分30秒")
            verify(Qt.colorEqual(findChild(line, "reminderLineText").color, "#F44336"))

            const before = stored(0)
            sheet = openFrom(card(0), "reminderButton", "reminderSheet")
            mouseClick(findChild(sheet, "clearReminderButton"))
            const after = stored(0)
            compare(after.reminderTime, null)
            before.reminderTime = null
            compare(JSON.stringify(after), JSON.stringify(before))
            tryVerify(() => !findChild(card(0), "reminderLine"))
        }

        function test_cancelledPickerChangesNothing() {
            addTodos(["不变"])
            const sheet = openFrom(card(0), "reminderButton", "reminderSheet")
            mouseClick(findChild(sheet, "pickReminderTimeButton"))
            const picker = findChild(card(0), "timeOfDayPickerDialog")
            tryCompare(picker, "opened", true)
            findChild(picker, "hourTumbler").currentIndex = 15
            mouseClick(findChild(picker, "timePickerCancelButton"))
            compare(stored(0).reminderTime, null)
        }

        function test_switchingFromARunningSession() {
            addTodos(["任务A", "任务B"])
            const cardA = card(0)
            TodoProvider.initFocusSession(cardA.todoId, 25)
            TodoProvider.startFocusTimer()
            Harness.focusTicks(65)
            const banner = findChild(cardA, "focusBanner")
            verify(banner)
            compare(findChild(banner, "focusBannerState").text, "专注中")
            verify(Qt.colorEqual(banner.color, "#FF9800"))
            compare(findChild(banner, "focusBannerRemaining").text, "23:55")
            compare(findChild(banner, "focusBannerElapsed").text, "已专注 01:05")
            compare(findChild(cardA, "focusButton").tip, "返回专注")
            Harness.focusTicks(1)
            compare(card(0), cardA, "ticks keep the card")
            compare(findChild(cardA, "focusBanner"), banner, "ticks keep the banner")
            compare(findChild(banner, "focusBannerRemaining").text, "23:54")

            mouseClick(findChild(card(1), "focusButton"))
            const elapsed = TodoProvider.focusElapsedSeconds
            const dialog = findChild(card(1), "focusSwitchDialog")
            tryCompare(dialog, "opened", true)
            compare(opened.count, 0)
            compare(dialog.title, "切换专注任务")
            compare(findChild(dialog.contentItem, "dialogLine0").text, "当前正在专注: \"任务A\"")
            compare(findChild(dialog.contentItem, "dialogLine1").text,
                    "已专注: 01:" + String(elapsed - 60).padStart(2, "0"))
            compare(findChild(dialog.contentItem, "dialogLine2").text, "切换任务将保存当前专注时间并开始新任务的专注。")
            compare(findChild(dialog, "dialogConfirmButton").text, "切换")
            verify(Qt.colorEqual(dialog.confirmColor, "#FF9800"))

            const idB = card(1).todoId
            mouseClick(findChild(dialog, "dialogConfirmButton"))
            compare(opened.count, 1)
            compare(opened.signalArguments[0][0], "focus")
            compare(opened.signalArguments[0][1].todoId, idB)
            verify(!TodoProvider.isFocusActive)
            compare(stored(0).totalFocusedSeconds, elapsed)
            tryVerify(() => !findChild(cardA, "focusBanner"))
        }

        function test_pausedSessionStillAsks() {
            addTodos(["任务A", "任务B"])
            TodoProvider.initFocusSession(card(0).todoId, 25)
            TodoProvider.startFocusTimer()
            Harness.focusTicks(10)
            TodoProvider.pauseFocusTimer()
            const banner = findChild(card(0), "focusBanner")
            compare(findChild(banner, "focusBannerState").text, "已暂停")
            verify(Qt.colorEqual(banner.color, "#FFB74D"))
            compare(findChild(banner, "focusBannerElapsed").text, "已专注 00:00")

            mouseClick(findChild(card(1), "focusButton"))
            const dialog = findChild(card(1), "focusSwitchDialog")
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "dialogLine1").text, "已专注: 00:00")
            mouseClick(findChild(dialog, "dialogCancelButton"))
            tryVerify(() => !findChild(card(1), "focusSwitchDialog"))
            compare(opened.count, 0)
            verify(TodoProvider.isFocusActive)
        }

        function test_preparedSessionOpensAtOnce() {
            addTodos(["任务A", "任务B"])
            const cardA = card(0)
            TodoProvider.initFocusSession(cardA.todoId, 25)
            verify(cardA.focusing)
            verify(!findChild(cardA, "focusBanner"))
            const outline = findChild(cardA, "cardOutline")
            verify(colorNear(outline.border.color, "#80FF9800"))
            compare(outline.border.width, 2)
            verify(Qt.colorEqual(findChild(card(1), "cardOutline").border.color, "#E2E8F0"))
            compare(findChild(card(1), "cardOutline").border.width, 1)
            compare(findChild(cardA, "focusButton").tip, "返回专注")
            compare(findChild(cardA, "focusButton").iconName, "timer")
            verify(Qt.colorEqual(findChild(cardA, "focusButton").iconColor, "#FF9800"))
            compare(findChild(card(1), "focusButton").tip, "专注模式")
            compare(findChild(card(1), "focusButton").iconName, "timer-outline")
            verify(Qt.colorEqual(findChild(card(1), "focusButton").iconColor, "#94A3B8"))

            mouseClick(findChild(card(1), "focusButton"))
            compare(opened.count, 1)
            compare(opened.signalArguments[0][0], "focus")
            compare(opened.signalArguments[0][1].todoId, card(1).todoId)
            verify(!findChild(card(1), "focusSwitchDialog"))
        }

        function test_reminderLineStates_data() {
            return [
                { tag: "1 min 30 s left", now: "2025-03-07T09:58:30", text: "提醒倒计时: 1分30秒", color: "#F44336", bold: true },
                { tag: "10 min left", now: "2025-03-07T09:50:00", text: "提醒倒计时: 10分0秒", color: "#FF9800", bold: true },
                { tag: "an hour left", now: "2025-03-07T09:00:00", text: "提醒倒计时: 1时0分0秒", color: "#4CAF50", bold: true },
                { tag: "passed", now: "2025-03-07T10:00:01", text: "提醒时间已过", color: "#9E9E9E", bold: false },
                { tag: "not due on the day after", now: "2025-03-08T09:00:00", text: "提醒: 10:00", color: "#2196F3", bold: false },
            ]
        }

        function test_reminderLineStates(data) {
            addTodos(["开会"])
            cardActions.setReminderTime(card(0).todoId, 10, 0)
            const line = findChild(card(0), "reminderLine")
            Harness.setNow(data.now)
            findChild(line, "reminderLineView").refresh()
            const text = findChild(line, "reminderLineText")
            compare(text.text, data.text)
            verify(Qt.colorEqual(text.color, data.color))
            compare(text.font.bold, data.bold)
        }

        function test_countdownStates_data() {
            return [
                { tag: "overdue", state: DeadlineCountdown.Overdue, color: "#F44336" },
                { tag: "due today", state: DeadlineCountdown.DueToday, color: "#F44336" },
                { tag: "due tomorrow", state: DeadlineCountdown.DueTomorrow, color: "#FF9800" },
                { tag: "later", state: DeadlineCountdown.Later, color: "#9E9E9E" },
            ]
        }

        function test_countdownStates(data) {
            const shown = createTemporaryObject(bareCard, root, { countdownState: data.state })
            verify(Qt.colorEqual(findChild(shown, "deadlineCountdown").color, data.color))
        }
    }
}

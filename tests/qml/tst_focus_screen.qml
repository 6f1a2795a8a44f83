import QtQuick
import QtQuick.Controls
import QtTest
import Orvella
import OrvellaTest

Item {
    id: root

    width: 400
    height: 800

    Component {
        id: focusComponent

        FocusScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: todoMaker

        TodoForm {
            store: TodoProvider
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "FocusScreen"
        when: windowShown

        property string todoId

        function init() {
            todoId = makeTodo("25")
        }

        function makeTodo(focusMinutes) {
            TodoProvider.resetFocusTimer()
            Harness.clearTodos()
            const maker = createTemporaryObject(todoMaker, root)
            maker.addTag("study")
            verify(maker.saveForm("Deep work", "", focusMinutes))
            return JSON.parse(Harness.readDataFile("todos.json"))[0].id
        }

        // A popup is no item: search the item that holds its header, content and footer.
        function inPopup(popup, objectName) {
            return findChild(popup.contentItem.parent, objectName)
        }

        function openPage() {
            const page = createTemporaryObject(focusComponent, root, { todoId: todoId })
            waitForRendering(page)
            return page
        }

        // The store's own one-second timer runs while a session does, so nothing here waits
        // for a dialog to fade in or out: every tick a test sees is one it drove itself.
        function withoutTransitions(popup) {
            popup.enter = null
            popup.exit = null
            return popup
        }

        function closePage(page) {
            page.destroy()
            wait(0)
        }

        function textOf(page, name) {
            return findChild(page, name).text
        }

        function storedFocusedSeconds() {
            return JSON.parse(Harness.readDataFile("todos.json"))[0].totalFocusedSeconds
        }

        function test_firstOpenPreparesThePlannedLength() {
            const page = openPage()
            compare(TodoProvider.focusingTodoId, todoId)
            compare(page.header.title, "专注模式")
            compare(textOf(page, "todoTitle"), "Deep work")
            compare(textOf(page, "accumulatedLabel"), "累计专注: 0分钟")
            compare(textOf(page, "minutesFrame"), "25 分钟")
            verify(findChild(page, "preset_25").selected)
            verify(!findChild(page, "preset_15").selected)
            compare(findChild(page, "progressRing").progress, 1)
            compare(textOf(page, "remainingLabel"), "25:00")
            verify(!findChild(page, "elapsedLabel").visible)
            compare(textOf(page, "mainButton"), "开始")
            compare(textOf(page, "resetButton"), "重置")
            compare(textOf(page, "preset_15"), "15分钟")
            verify(!findChild(page, "endEarlyButton").visible)
        }

        function test_durationControlsStayWithinLimits_data() {
            return [
                { tag: "-5 from 3", start: 3, control: "minusFiveButton", expected: 1 },
                { tag: "-1 from 1", start: 1, control: "minusOneButton", expected: 1 },
                { tag: "+1 from 25", start: 25, control: "plusOneButton", expected: 26 },
                { tag: "+5 from 178", start: 178, control: "plusFiveButton", expected: 180 },
                { tag: "preset 90", start: 25, control: "preset_90", expected: 90 },
                { tag: "custom 500", start: 25, entry: "500", expected: 180 },
                { tag: "custom 0", start: 25, entry: "0", expected: 25 },
                { tag: "custom letters", start: 25, entry: "abc", expected: 25 },
                { tag: "custom 7", start: 25, entry: " 7 ", expected: 7 },
            ]
        }

        function test_durationControlsStayWithinLimits(data) {
            const page = openPage()
            TodoProvider.updateFocusDuration(data.start)
            if (data.control) {
                mouseClick(findChild(page, data.control))
            } else {
                mouseClick(findChild(page, "minutesFrame"))
                const dialog = findChild(page, "customMinutesDialog")
                tryCompare(dialog, "opened", true)
                compare(dialog.title, "设置专注时长")
                const field = inPopup(dialog, "customMinutesField")
                compare(field.text, String(data.start))
                verify(field.activeFocus)
                field.text = data.entry
                mouseClick(inPopup(dialog, "customMinutesOkButton"))
                tryCompare(dialog, "visible", false)
            }
            compare(TodoProvider.focusTotalSeconds, data.expected * 60)
            compare(textOf(page, "minutesFrame"), data.expected + " 分钟")
        }

        function test_plannedLengthOutsideTheOfferedRange_data() {
            return [
                { tag: "zero", planned: "0", minutes: 1 },
                { tag: "negative", planned: "-5", minutes: 1 },
                { tag: "above three hours", planned: "200", minutes: 180 },
            ]
        }

        function test_plannedLengthOutsideTheOfferedRange(data) {
            todoId = makeTodo(data.planned)
            const page = openPage()
            compare(TodoProvider.focusTotalSeconds, data.minutes * 60)
            compare(textOf(page, "minutesFrame"), data.minutes + " 分钟")
            mouseClick(findChild(page, "mainButton"))
            Harness.focusTicks(1)
            compare(TodoProvider.isFocusActive, true)
            verify(!findChild(page, "finishedDialog").visible)
        }

        function test_threeHourSessionReadsInMinutes() {
            const page = openPage()
            TodoProvider.updateFocusDuration(180)
            compare(textOf(page, "remainingLabel"), "180:00")
        }

        function test_startPauseAndEndEarly() {
            const page = openPage()
            mouseClick(findChild(page, "mainButton"))
            compare(page.header.title, "专注中...")
            compare(textOf(page, "mainButton"), "暂停")
            verify(!findChild(page, "minutesFrame").visible)
            verify(findChild(page, "endEarlyButton").visible)
            compare(textOf(page, "endEarlyButton"), "提前结束")

            Harness.focusTicks(90)
            compare(textOf(page, "remainingLabel"), "23:30")
            compare(textOf(page, "elapsedLabel"), "已专注: 01:30")
            verify(findChild(page, "progressRing").progress < 1)
            mouseClick(findChild(page, "mainButton"))
            compare(page.header.title, "专注模式")
            compare(textOf(page, "mainButton"), "继续")
            compare(textOf(page, "elapsedLabel"), "已专注: 00:00")
            compare(textOf(page, "accumulatedLabel"), "累计专注: 1分钟")
            compare(storedFocusedSeconds(), 90)

            mouseClick(findChild(page, "mainButton"))
            Harness.focusTicks(59)
            const dialog = withoutTransitions(findChild(page, "endEarlyDialog"))
            mouseClick(findChild(page, "endEarlyButton"))
            verify(dialog.opened)
            compare(dialog.title, "提前结束")
            compare(inPopup(dialog, "endEarlyElapsedLine").text, "本次已专注时间: 59 秒")
            compare(inPopup(dialog, "continueFocusButton").text, "继续专注")
            compare(inPopup(dialog, "endAndSaveButton").text, "结束并保存")
            mouseClick(inPopup(dialog, "continueFocusButton"))
            verify(!dialog.visible)
            verify(TodoProvider.isFocusRunning)

            Harness.focusTicks(2)
            mouseClick(findChild(page, "endEarlyButton"))
            verify(dialog.opened)
            compare(inPopup(dialog, "endEarlyElapsedLine").text, "本次已专注时间: 1 分 1 秒")
            Harness.focusTicks(3)
            mouseClick(inPopup(dialog, "endAndSaveButton"))
            verify(!dialog.visible)

            const message = findChild(page, "transientMessage")
            verify(message.visible)
            compare(message.text, "已保存专注时间: 1 分 1 秒")
            compare(storedFocusedSeconds(), 90 + 64)
            compare(textOf(page, "mainButton"), "开始")
            compare(textOf(page, "remainingLabel"), "25:00")
            verify(findChild(page, "minutesFrame").visible)
            verify(!findChild(page, "endEarlyButton").visible)
            compare(textOf(page, "accumulatedLabel"), "累计专注: 2分钟")
        }

        function test_resetKeepsTheFocusedTime() {
            const page = openPage()
            mouseClick(findChild(page, "mainButton"))
            Harness.focusTicks(30)
            mouseClick(findChild(page, "resetButton"))
            compare(textOf(page, "mainButton"), "开始")
            compare(textOf(page, "remainingLabel"), "25:00")
            compare(storedFocusedSeconds(), 30)
        }

        function test_reopeningShowsTheRunningSession() {
            const first = openPage()
            mouseClick(findChild(first, "mainButton"))
            Harness.focusTicks(10)
            closePage(first)
            Harness.focusTicks(5)
            const second = openPage()
            compare(second.header.title, "专注中...")
            compare(textOf(second, "remainingLabel"), "24:45")
            compare(textOf(second, "elapsedLabel"), "已专注: 00:15")
        }

        function test_finishedDialogWhileShown() {
            const page = openPage()
            const back = createTemporaryObject(signalSpy, root, { target: page, signalName: "back" })
            TodoProvider.updateFocusDuration(1)
            mouseClick(findChild(page, "mainButton"))
            Harness.focusTicks(60)
            const dialog = withoutTransitions(findChild(page, "finishedDialog"))
            verify(!dialog.visible)
            Harness.focusTicks(1)
            verify(dialog.opened)
            compare(inPopup(dialog, "finishedTitle").text, "恭喜!")
            compare(inPopup(dialog, "finishedText").text, "你已经完成了对 \"Deep work\" 的一次专注。")
            compare(inPopup(dialog, "backToListButton").text, "返回列表")
            compare(inPopup(dialog, "focusAgainButton").text, "继续专注")
            compare(dialog.closePolicy, Popup.NoAutoClose)

            mouseClick(inPopup(dialog, "focusAgainButton"))
            verify(!dialog.visible)
            compare(TodoProvider.focusingTodoId, todoId)
            compare(textOf(page, "mainButton"), "开始")
            compare(textOf(page, "remainingLabel"), "25:00")

            TodoProvider.updateFocusDuration(1)
            mouseClick(findChild(page, "mainButton"))
            Harness.focusTicks(61)
            verify(dialog.opened)
            mouseClick(inPopup(dialog, "backToListButton"))
            verify(!dialog.visible)
            compare(back.count, 1)
        }

        function test_noFinishedDialogAfterThePageClosed() {
            const page = openPage()
            TodoProvider.updateFocusDuration(1)
            mouseClick(findChild(page, "mainButton"))
            closePage(page)
            Harness.focusTicks(61)
            compare(TodoProvider.focusingTodoId, "")
            compare(storedFocusedSeconds(), 60)

            const reopened = openPage()
            verify(!findChild(reopened, "finishedDialog").visible)
            compare(textOf(reopened, "mainButton"), "开始")
        }
    }
}

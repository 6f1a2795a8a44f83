import QtQuick
import QtTest
import Orvella
import OrvellaTest

Item {
    id: root

    width: 400
    height: 1400

    Component {
        id: formComponent

        TodoFormScreen {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "TodoFormScreen"
        when: windowShown

        function init() {
            Harness.clearTodos()
            Harness.setNow("2025-03-07T09:30:00")
            TodoProvider.setSelectedDate(new Date(2025, 2, 7))
        }

        // A popup is no item: search the item that holds its header, content and footer.
        function inPopup(popup, objectName) {
            return findChild(popup.contentItem.parent, objectName)
        }

        function openForm(properties) {
            const form = createTemporaryObject(formComponent, root, properties || {})
            waitForRendering(form)
            return form
        }

        function storedTodos() {
            return JSON.parse(Harness.readDataFile("todos.json"))
        }

        // Chips and sections move when the form changes; click only once they have settled.
        function tap(form, item) {
            waitForItemPolished(findChild(form, "formContent"))
            waitForItemPolished(item.parent)
            mouseClick(item)
        }

        function choose(form, boxName, steps) {
            const box = findChild(form, boxName)
            box.forceActiveFocus()
            for (let i = 0; i < Math.abs(steps); ++i)
                keyClick(steps > 0 ? Qt.Key_Down : Qt.Key_Up)
        }

        function pickDate(form, rowName, pickerName, monthsAhead, isoDate) {
            tap(form, findChild(form, rowName))
            const picker = findChild(form, pickerName)
            tryCompare(picker, "opened", true)
            for (let i = 0; i < monthsAhead; ++i)
                mouseClick(inPopup(picker, "nextMonthButton"))
            const day = inPopup(picker, "day_" + isoDate)
            waitForItemPolished(day.parent)
            mouseClick(day)
            mouseClick(inPopup(picker, "datePickerOkButton"))
            tryCompare(picker, "visible", false)
        }

        function typeTag(form, text) {
            const input = findChild(form, "tagInput")
            input.forceActiveFocus()
            input.text = text
            keyClick(Qt.Key_Return)
        }

        function save(form) {
            const back = createTemporaryObject(signalSpy, root, { target: form, signalName: "back" })
            tap(form, findChild(form, "saveButton"))
            return back.count === 1
        }

        function test_newTodoWithEveryFieldIsStoredAsEntered() {
            const form = openForm()
            compare(form.header.title, "新增待办")
            findChild(form, "titleField").text = "Write the report"
            findChild(form, "notesField").text = "first line\nsecond line"
            typeTag(form, "  work  ")
            findChild(form, "tagInput").text = "home"
            tap(form, findChild(form, "addTagButton"))
            compare(findChild(form, "tagInput").text, "")
            tap(form, findChild(form, "presetColor_0"))
            pickDate(form, "taskDateRow", "taskDatePicker", 1, "2025-04-10")
            compare(findChild(form, "taskDateRowValue").text, "2025-04-10")
            compare(findChild(form, "deadlineTypeBox").displayText, "永久")
            choose(form, "deadlineTypeBox", 1)
            compare(findChild(form, "deadlineTypeBox").displayText, "指定日期")
            pickDate(form, "deadlineDateRow", "deadlinePicker", 0, "2025-03-20")
            compare(findChild(form, "deadlineDateRowValue").text, "2025-03-20")
            tap(form, findChild(form, "reminderRowAction"))
            compare(findChild(form, "reminderRowValue").text, "09:30")
            compare(findChild(form, "repeatRuleBox").displayText, "不重复")
            choose(form, "repeatRuleBox", 2)
            compare(findChild(form, "repeatRuleBox").displayText, "每周")
            compare(findChild(form, "weekday_1").text, "周一")
            tap(form, findChild(form, "weekday_1"))
            findChild(form, "focusMinutesField").text = " 40 "

            verify(save(form))
            const todos = storedTodos()
            compare(todos.length, 1)
            const todo = todos[0]
            compare(todo.id.length, 36)
            compare(todo.title, "Write the report")
            compare(todo.notes, "first line\nsecond line")
            compare(todo.tags, ["work", "home"])
            compare(todo.colorValue, 0xFFF44336)
            compare(todo.taskDate, "2025-04-10T00:00:00.000")
            compare(todo.deadlineType, 1)
            compare(todo.deadlineDate, "2025-03-20T00:00:00.000")
            compare(todo.reminderTime, { hour: 9, minute: 30 })
            compare(todo.repeatRule, 2)
            compare(todo.repeatWeekdays, [5, 1])
            compare(todo.focusMinutes, 40)
            compare(todo.isCompleted, false)
            compare(todo.totalFocusedSeconds, 0)
            compare(todo.completedDates, [])
            compare(todo.completedAt, null)
            compare(todo.createdAt, "2025-03-07T09:30:00.000")
        }

        function test_permanentDeadlineStillCarriesToday() {
            const form = openForm()
            findChild(form, "titleField").text = " "
            verify(save(form))
            const todo = storedTodos()[0]
            compare(todo.title, " ")
            compare(todo.deadlineType, 0)
            compare(todo.deadlineDate, "2025-03-07T00:00:00.000")
            compare(todo.reminderTime, null)
            compare(todo.colorValue, 0xFF2196F3)
            compare(todo.focusMinutes, 25)
            compare([todo.repeatMonthDay, todo.repeatYearMonth, todo.repeatYearDay], [7, 3, 7])
        }

        function test_pickerBounds_data() {
            return [
                { tag: "task date", row: "taskDateRow", picker: "taskDatePicker",
                  first: "2000-01-01", last: "2100-01-01" },
                { tag: "deadline", row: "deadlineDateRow", picker: "deadlinePicker",
                  first: "2025-03-07", last: "2035-03-05" },
            ]
        }

        function test_pickerBounds(data) {
            const form = openForm()
            choose(form, "deadlineTypeBox", 1)
            tap(form, findChild(form, data.row))
            const picker = findChild(form, data.picker)
            tryCompare(picker, "opened", true)
            compare([picker.first, picker.last], [data.first, data.last])
            mouseClick(inPopup(picker, "datePickerCancelButton"))
            tryCompare(picker, "visible", false)
        }

        function test_fieldChecksRunOnlyOnSaving_data() {
            return [
                { tag: "empty title", title: "", minutes: "25",
                  titleError: "请输入标题", minutesError: "" },
                { tag: "empty minutes", title: "a", minutes: "",
                  titleError: "", minutesError: "请输入专注时长" },
                { tag: "letters", title: "a", minutes: "abc",
                  titleError: "", minutesError: "请输入有效的数字" },
                { tag: "both", title: "", minutes: "2.5",
                  titleError: "请输入标题", minutesError: "请输入有效的数字" },
            ]
        }

        function test_fieldChecksRunOnlyOnSaving(data) {
            const form = openForm()
            findChild(form, "titleField").text = data.title
            findChild(form, "focusMinutesField").text = data.minutes
            compare(findChild(form, "titleError").visible, false)
            verify(!save(form))
            compare(findChild(form, "titleError").text, data.titleError)
            compare(findChild(form, "focusMinutesError").text, data.minutesError)
            compare(Harness.readDataFile("todos.json").indexOf("\"id\""), -1)
        }

        function test_zeroMinutesIsAllowed() {
            const form = openForm()
            findChild(form, "titleField").text = "rest"
            findChild(form, "focusMinutesField").text = "0"
            verify(save(form))
            compare(storedTodos()[0].focusMinutes, 0)
        }

        function test_tagsTrimmedUniqueAndSuggested() {
            const form = openForm()
            findChild(form, "titleField").text = "seed"
            typeTag(form, "Work")
            typeTag(form, "gym")
            verify(save(form))

            const second = openForm()
            verify(findChild(second, "suggestedTag_Work").visible)
            compare(findChild(second, "suggestedTagsCaption").text, "已有标签:")
            compare(findChild(second, "tagInput").placeholderText, "输入新标签")
            typeTag(second, " Work ")
            compare(findChild(second, "tagInput").text, "")
            compare(findChild(second, "suggestedTag_Work"), null)
            typeTag(second, "Work")
            compare(findChild(second, "tagInput").text, "Work")
            typeTag(second, "work")
            findChild(second, "tagInput").text = "typed"
            tap(second, findChild(second, "suggestedTag_gym"))
            compare(findChild(second, "tagInput").text, "")
            tap(second, findChild(second, "removeTag_work"))
            compare(findChild(second, "suggestedTagsCaption").visible, true)
            findChild(second, "titleField").text = "second"
            verify(save(second))
            compare(storedTodos()[1].tags, ["Work", "gym"])
        }

        function test_weekdayChipsKeepSelectionOrderAndTheLastOne() {
            TodoProvider.setSelectedDate(new Date(2025, 2, 5))
            const form = openForm()
            choose(form, "repeatRuleBox", 2)
            const wednesday = findChild(form, "weekday_3")
            verify(wednesday.visible)
            verify(wednesday.selected)
            compare(wednesday.text, "周三")
            tap(form, wednesday)
            verify(wednesday.selected)
            tap(form, findChild(form, "weekday_5"))
            tap(form, findChild(form, "weekday_1"))
            tap(form, wednesday)
            verify(!wednesday.selected)
            // Chips that are not chosen lie on the chip background.
            verify(Qt.colorEqual(wednesday.background.color, "#F1F5F9"))
            verify(Qt.colorEqual(findChild(form, "weekday_5").background.color, "#E3F2FD"))
            findChild(form, "titleField").text = "weekly"
            verify(save(form))
            compare(storedTodos()[0].repeatWeekdays, [5, 1])
        }

        function test_yearlyDayFollowsTheMonth() {
            TodoProvider.setSelectedDate(new Date(2025, 2, 31))
            const form = openForm()
            choose(form, "repeatRuleBox", 4)
            const month = findChild(form, "yearMonthBox")
            const day = findChild(form, "yearDayBox")
            compare([month.displayText, day.displayText, day.count], ["3 月", "31 日", 31])
            choose(form, "yearMonthBox", 1)
            compare([month.displayText, day.displayText, day.count], ["4 月", "30 日", 30])
            choose(form, "yearMonthBox", -2)
            compare([month.displayText, day.displayText, day.count], ["2 月", "29 日", 29])
            findChild(form, "titleField").text = "yearly"
            verify(save(form))
            const todo = storedTodos()[0]
            compare([todo.repeatYearMonth, todo.repeatYearDay], [2, 29])
        }

        function test_reminderPickedFromThePicker() {
            const form = openForm()
            compare(findChild(form, "reminderRowValue").text, "未设置")
            tap(form, findChild(form, "reminderRow"))
            const picker = findChild(form, "timeOfDayPickerDialog")
            tryCompare(picker, "opened", true)
            compare([picker.hour, picker.minute], [9, 30])
            inPopup(picker, "hourTumbler").currentIndex = 21
            inPopup(picker, "minuteTumbler").currentIndex = 5
            mouseClick(inPopup(picker, "timePickerOkButton"))
            tryCompare(picker, "visible", false)
            compare(findChild(form, "reminderRowValue").text, "21:05")
            findChild(form, "titleField").text = "evening"
            verify(save(form))
            compare(storedTodos()[0].reminderTime, { hour: 21, minute: 5 })
        }

        function test_customColourDialog() {
            const form = openForm()
            tap(form, findChild(form, "presetColor_9"))
            tap(form, findChild(form, "customColorButton"))
            const dialog = findChild(form, "customColorDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "自定义颜色")
            const red = inPopup(dialog, "redSliderControl")
            const green = inPopup(dialog, "greenSliderControl")
            const blue = inPopup(dialog, "blueSliderControl")
            compare([red.value, green.value, blue.value], [0x4C, 0xAF, 0x50])
            mouseClick(inPopup(dialog, "customColorCancelButton"))
            tryCompare(dialog, "visible", false)
            verify(findChild(form, "presetColor_9").marked)

            tap(form, findChild(form, "customColorButton"))
            tryCompare(dialog, "opened", true)
            red.value = 18.7
            red.moved()
            green.value = 52
            green.moved()
            blue.value = 86
            blue.moved()
            compare(inPopup(dialog, "hexLabel").text, "#123456")
            mouseClick(inPopup(dialog, "customColorOkButton"))
            tryCompare(dialog, "visible", false)
            for (let i = 0; i < 20; ++i)
                verify(!findChild(form, "presetColor_" + i).marked, "preset " + i)
            compare(findChild(form, "currentColorDot").color, Qt.rgba(0x12 / 255, 0x34 / 255, 0x56 / 255, 1))
            findChild(form, "titleField").text = "custom"
            verify(save(form))
            compare(storedTodos()[0].colorValue, 0xFF123456)
        }

        function test_editKeepsIdentityHistoryAndFocusedTime() {
            const creator = openForm()
            findChild(creator, "titleField").text = "original"
            choose(creator, "repeatRuleBox", 1)
            verify(save(creator))
            const created = storedTodos()[0]

            // What the store gains while the form is open must survive the save as well.
            const form = openForm({ todoId: created.id })
            compare(form.header.title, "修改待办")
            compare(findChild(form, "titleField").text, "original")
            TodoProvider.toggleTodoStatus(created.id, new Date(2025, 2, 7))
            TodoProvider.initFocusSession(created.id, 25)
            TodoProvider.startFocusTimer()
            Harness.focusTicks(90)
            TodoProvider.pauseFocusTimer()
            TodoProvider.resetFocusTimer()
            const before = storedTodos()[0]
            compare(before.totalFocusedSeconds, 90)
            compare(before.completedDates, ["2025-03-07"])

            Harness.setNow("2025-03-08T12:00:00")
            findChild(form, "titleField").text = "renamed"
            verify(save(form))
            const after = storedTodos()
            compare(after.length, 1)
            compare(after[0].id, created.id)
            compare(after[0].title, "renamed")
            compare(after[0].isCompleted, before.isCompleted)
            compare(after[0].completedDates, before.completedDates)
            compare(after[0].completedTimestamps, before.completedTimestamps)
            compare(after[0].completedAt, before.completedAt)
            compare(after[0].totalFocusedSeconds, 90)
            compare(after[0].createdAt, created.createdAt)
        }

        function test_backDiscardsTheWorkingCopy() {
            const form = openForm()
            findChild(form, "titleField").text = "never saved"
            const back = createTemporaryObject(signalSpy, root, { target: form, signalName: "back" })
            tap(form, findChild(form, "backButton"))
            compare(back.count, 1)
            compare(Harness.readDataFile("todos.json").indexOf("never saved"), -1)
        }
    }
}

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

        StatisticsScreen {
            width: 400
            height: 600
        }
    }

    TestCase {
        name: "StatisticsScreen"
        when: windowShown

        property var screen

        function init() {
            Harness.setNow("2025-03-20T09:00:00")
            Harness.clearTodos()
            Harness.clearTags()
            screen = createTemporaryObject(screenComponent, root)
            waitForRendering(screen)
        }

        // A to-do in its stored form; `fields` replace the defaults.
        function todo(id, fields) {
            return Object.assign({
                id: id,
                title: "任务" + id,
                colorValue: 0xFF2196F3,
                taskDate: "2025-03-01T00:00:00.000",
                deadlineType: 0,
                repeatRule: 0,
                repeatWeekdays: [],
                tags: [],
                completedDates: [],
                completedTimestamps: {},
                createdAt: "2025-03-01T08:00:00.000"
            }, fields)
        }

        function addTodos(todos) {
            Harness.addTodos(JSON.stringify(todos))
            waitForRendering(screen)
        }

        function child(name) {
            const found = findChild(screen, name)
            verify(found, name)
            return found
        }

        // Scrolls the charts tab until the item shows, and gives it back.
        function scrolledTo(name) {
            const list = child("chartsList")
            const item = child(name)
            list.contentY += item.mapToItem(list, 0, 0).y - 40
            waitForRendering(screen)
            return item
        }

        // A popup is no item: search the item that holds its header, content and footer.
        function inPopup(popup, name) {
            return findChild(popup.contentItem.parent, name)
        }

        function openPicker() {
            mouseClick(scrolledTo("customChip"))
            const picker = child("dateRangePickerDialog")
            tryCompare(picker, "opened", true)
            return picker
        }

        function showTags() {
            mouseClick(child("tagsTabButton"))
            waitForRendering(screen)
        }

        function test_emptyStore() {
            compare(child("overviewTotal").value, "0")
            compare(child("overviewCompleted").value, "0")
            compare(child("overviewFocus").value, "0秒")
            compare(child("rangeCreated").value, "0")
            compare(child("rangeCompleted").value, "0")
            compare(child("rangeFocus").value, "0秒")
            compare(child("rangeTitle").text, "最近7天")
            compare(child("customChipText").text, "自定义")
            verify(child("weekChip").selected)
            const bars = child("focusChart")
            compare(bars.figures.count, 7)
            compare(bars.figures.maxY, 72)
            const line = child("completedChart")
            compare(line.figures.count, 7)
            compare(line.figures.maxY, 6)
            compare(child("completedCountBadge").text, "0 个")
            verify(child("noCompletedText").visible)
            compare(child("noCompletedText").text, "暂无已完成任务")

            showTags()
            verify(child("noTagDataText").visible)
            compare(child("noTagDataText").text, "暂无任务数据")
        }

        // The custom chip has the other chips' fill while unselected.
        function test_unselectedChipsLookAlike() {
            const week = child("weekChip").background.color
            mouseClick(scrolledTo("monthChip"))
            for (const name of ["weekChip", "yearChip", "customChip"])
                verify(Qt.colorEqual(child(name).background.color, week), name)
            verify(Qt.colorEqual(week, Theme.inputBackground))
        }

        // Today's month has no next month to show: its chevron is dimmed, the previous one not.
        function test_disabledChevronIsDimmed() {
            const picker = openPicker()
            const next = inPopup(picker, "nextMonthButton")
            const previous = inPopup(picker, "previousMonthButton")
            verify(!next.enabled)
            verify(previous.enabled)
            verify(next.contentItem.color.a < 0.5, "next: " + next.contentItem.color)
            compare(previous.contentItem.color.a, 1)
            picker.close()
        }

        function test_chipsSwitchTheRange() {
            mouseClick(scrolledTo("monthChip"))
            compare(child("rangeTitle").text, "最近30天")
            compare(child("focusChart").figures.count, 30)
            mouseClick(child("yearChip"))
            compare(child("rangeTitle").text, "最近12个月")
            compare(child("focusChart").figures.count, 12)
            verify(child("yearChip").selected)
            verify(!child("monthChip").selected)
        }

        function test_customRangeIsPickedAndKept() {
            let picker = openPicker()
            mouseClick(inPopup(picker, "day_2025-03-01"))
            compare(inPopup(picker, "rangeSpanText").text, "2025年3月1日")
            mouseClick(inPopup(picker, "day_2025-03-15"))
            compare(inPopup(picker, "rangeSpanText").text, "2025年3月1日 - 3月15日")
            mouseClick(inPopup(picker, "rangePickerOkButton"))
            tryCompare(picker, "visible", false)
            compare(child("customChipText").text, "3/1 - 3/15")
            compare(child("rangeTitle").text, "2025年3月1日 - 3月15日")
            compare(child("focusChart").figures.count, 15)

            // Another chip keeps the span: the picker opens on it again.
            mouseClick(scrolledTo("weekChip"))
            compare(child("customChipText").text, "自定义")
            picker = openPicker()
            compare(inPopup(picker, "monthTitle").text, "2025年3月")
            verify(inPopup(picker, "day_2025-03-10").inRange)
            verify(!inPopup(picker, "day_2025-03-16").inRange)

            // After today nothing can be picked; "取消" changes nothing, the week included.
            const tomorrow = inPopup(picker, "day_2025-03-21")
            verify(!tomorrow.enabled)
            mouseClick(inPopup(picker, "day_2025-03-05"))
            mouseClick(tomorrow)
            compare(inPopup(picker, "rangeSpanText").text, "2025年3月5日")
            mouseClick(inPopup(picker, "rangePickerCancelButton"))
            tryCompare(picker, "visible", false)
            compare(child("rangeTitle").text, "最近7天")
            verify(child("weekChip").selected)

            // Nor does a click outside.
            picker = openPicker()
            mouseClick(inPopup(picker, "day_2025-03-05"))
            mouseClick(root, 5, 5)
            tryCompare(picker, "visible", false)
            compare(child("rangeTitle").text, "最近7天")
        }

        function test_pickerStopsAtTheFirstDay() {
            const picker = openPicker()
            const previous = inPopup(picker, "previousMonthButton")
            while (previous.enabled)
                mouseClick(previous)
            compare(inPopup(picker, "monthTitle").text, "2020年1月")
            verify(inPopup(picker, "day_2020-01-01").enabled)
            compare(inPopup(picker, "day_2019-12-31"), null)

            // A start alone is a span of one day.
            mouseClick(inPopup(picker, "day_2020-01-01"))
            mouseClick(inPopup(picker, "rangePickerOkButton"))
            tryCompare(picker, "visible", false)
            compare(child("customChipText").text, "1/1 - 1/1")
            compare(child("focusChart").figures.count, 1)
        }

        function test_tooltips() {
            addTodos([
                todo("short", { taskDate: "2025-03-18T00:00:00.000", totalFocusedSeconds: 59 }),
                todo("x", { isCompleted: true, completedAt: "2025-03-19T10:00:00.000" }),
                todo("y", { isCompleted: true, completedAt: "2025-03-19T11:00:00.000" }),
                todo("z", { isCompleted: true, completedAt: "2025-03-19T12:00:00.000" })
            ])
            const bars = scrolledTo("focusChart")
            const slot = (bars.width - 40) / 7
            // Anywhere in the column of the 59-second bar of 18 March, far above the bar.
            mouseMove(bars, 40 + 4.5 * slot, 20)
            compare(bars.tooltipIndex, 4)
            compare(bars.tooltipText, "0分钟")

            // Leaving the chart hides its tooltip; a press shows it as well.
            mouseMove(root, 2, 2)
            compare(bars.tooltipText, "")
            mousePress(bars, 40 + 4.5 * slot, 150)
            compare(bars.tooltipText, "0分钟")
            mouseRelease(bars, 40 + 4.5 * slot, 150)

            // Near the point of 19 March, where three to-dos were done.
            const line = scrolledTo("completedChart")
            const plotHeight = line.height - 8 - 22
            const x = 30 + 5.5 * (line.width - 30) / 7
            mouseMove(line, x, 8 + plotHeight / 2 + 3)
            compare(line.tooltipText, "3个任务")
            mouseMove(line, x, line.height - 2)
            compare(line.tooltipText, "")
        }

        // A repeating to-do done on 1 and 5 March, ticked last at 21:07 on the 5th.
        function test_repeatingTodoInBothLists() {
            addTodos([todo("r", {
                title: "晨跑",
                repeatRule: 1,
                tags: ["运动"],
                totalFocusedSeconds: 600,
                completedDates: ["2025-03-01", "2025-03-05"],
                completedTimestamps: {
                    "2025-03-01": "2025-03-01T07:00:00.000",
                    "2025-03-05": "2025-03-05T21:07:00.000"
                }
            })])
            scrolledTo("completedCountBadge")
            compare(child("completedCountBadge").text, "1 个")
            compare(child("repeatBadge").text, "2次")
            compare(child("completionChip").value, "2025-03-05 21:07")

            showTags()
            mouseClick(child("tagCard_运动"))
            waitForRendering(screen)
            compare(child("progressText").text, "0/1")
            compare(child("entryCompletion").text, "03-05 21:07")
            compare(child("entryDoneIcon").name, "check-circle")
            verify(!child("entryTitle").font.strikeout)
        }

        // At 400 pixels a whole id beside the repeat badge wraps rather than being cut.
        function test_longIdBesideTheRepeatBadgeIsWhole() {
            const id = "2f9c1a7e-4b3d-4c8e-9a61-5d2b7e0f3c19"
            addTodos([todo(id, {
                title: "晨跑", repeatRule: 1,
                completedDates: ["2025-03-05"],
                completedTimestamps: { "2025-03-05": "2025-03-05T21:07:00.000" }
            })])
            scrolledTo("completedCountBadge")
            verify(child("repeatBadge").visible)
            const line = child("todoIdText")
            compare(line.text, "ID: " + id)
            verify(!line.truncated)
            verify(line.contentWidth <= line.width + 0.5)
            verify(line.mapToItem(child("repeatBadge"), line.contentWidth, 0).x <= 0,
                   "the id runs under the badge")
        }

        function test_storeChangeKeepsTabRangeCardsAndScroll() {
            const completed = []
            for (let i = 0; i < 30; ++i)
                completed.push(todo("c" + i, { isCompleted: true, tags: ["工作"],
                                               completedAt: "2025-03-1" + (i % 10) + "T10:00:00.000" }))
            addTodos(completed)
            mouseClick(scrolledTo("monthChip"))
            const list = child("chartsList")
            list.contentY = 1500
            waitForRendering(screen)
            addTodos([todo("new", { title: "新任务" })])
            compare(list.contentY, 1500)
            compare(child("rangeTitle").text, "最近30天")

            showTags()
            const cards = child("tagsList")
            const closed = cards.count
            mouseClick(child("tagCard_工作"))
            waitForRendering(screen)
            compare(cards.count, closed + 30)
            addTodos([todo("new2", { tags: ["工作"] })])
            compare(child("statisticsTabs").currentIndex, 1)
            compare(cards.count, closed + 31)
            verify(child("monthChip").selected)
        }
    }
}

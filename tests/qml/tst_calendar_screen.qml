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

        CalendarScreen {
            width: 400
            height: 600
        }
    }

    // Where the home page's calendar button was: its click opens the calendar on top.
    Component {
        id: openerComponent

        MouseArea {
            anchors.fill: parent
            onClicked: {
                enabled = false
                test.screen = test.createTemporaryObject(screenComponent, root)
            }
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        id: test

        name: "CalendarScreen"
        when: windowShown

        property var screen
        property var calendar

        function init() {
            Harness.setNow("2025-03-07T09:00:00")
            TodoProvider.setSelectedDate(new Date(2025, 2, 7))
            Harness.clearTodos()
            screen = createTemporaryObject(screenComponent, root)
            calendar = findChild(screen, "calendarPage")
            waitForRendering(screen)
        }

        // The page opened on the first click of a double-click; the second lands on the view
        // switch under the resting pointer and is ignored. A double-click wholly on the switch
        // still counts both clicks.
        function test_secondClickOfTheOpeningDoubleClickIsIgnored() {
            const first = findChild(screen, "viewSwitchButton")
            const spot = first.mapToItem(root, first.width / 2, first.height / 2)
            screen.destroy()
            wait(0)
            createTemporaryObject(openerComponent, root)
            mouseDoubleClickSequence(root, spot.x, spot.y)
            calendar = findChild(screen, "calendarPage")
            const switcher = findChild(screen, "viewSwitchButton")
            verify(switcher.contains(switcher.mapFromItem(root, spot.x, spot.y)),
                   "the switch lies under the pointer")
            verify(!calendar.weekView)

            mouseClick(switcher)
            verify(calendar.weekView)
            const switched = spy(switcher, "clicked")
            mouseDoubleClickSequence(switcher)
            compare(switched.count, 2, "both clicks of a double-click on the switch count")
            verify(calendar.weekView)
        }

        function spy(target, signalName) {
            return createTemporaryObject(signalSpy, root, { target: target, signalName: signalName })
        }

        function title() {
            return findChild(screen, "calendarTitle").text
        }

        function cell(row) {
            return findChild(screen, "monthCell" + row)
        }

        function weekChips(column) {
            return findChild(screen, "weekChips" + column)
        }

        // The chip of a week column, once the column has laid it out.
        function weekChip(column, row) {
            tryVerify(() => weekChips(column).itemAtIndex(row) !== null)
            return weekChips(column).itemAtIndex(row)
        }

        function addTodos(day, titles) {
            const ids = []
            for (const title of titles)
                ids.push(Harness.addTodo({ "title": title, "taskDate": day }))
            return ids
        }

        // A chip is the to-do's blue at `opacity`.
        function verifyFill(chip, opacity) {
            const blue = Qt.color("#2196F3")
            verify(Qt.colorEqual(Qt.alpha(chip.color, 1), blue), chip.color)
            fuzzyCompare(chip.color.a, opacity, 0.002)
        }

        // The week's columns are built when the week first shows; they are laid out by the
        // next frame.
        function switchView() {
            mouseClick(findChild(screen, "viewSwitchButton"))
            waitForRendering(screen)
        }

        function test_opensOnTodaysMonthFromTheMondayBefore() {
            compare(title(), "2025年3月")
            compare(cell(0).dayNumber, "24")
            verify(!cell(0).inMonth)
            compare(cell(5).dayNumber, "1")
            verify(cell(5).inMonth)
            // 7 March 2025, a Friday, in the second row.
            verify(cell(11).today)
            compare(cell(41).dayNumber, "6")
            const switcher = findChild(screen, "viewSwitchButton")
            compare(switcher.tip, "周视图")
            compare(findChild(screen, "todayButton").text, "今天")
            const labels = []
            for (let i = 0; i < 7; ++i)
                labels.push(findChild(screen, "weekdayLabel" + i).text)
            compare(labels.join(""), "一二三四五六日")
            verify(Qt.colorEqual(findChild(screen, "weekdayLabel5").color, "#F44336"))
            verify(Qt.colorEqual(findChild(screen, "weekdayLabel4").color, "#1E293B"))
        }

        function test_busyDayShowsThreeChipsInTheMonthAndAllInTheWeek() {
            addTodos("2025-03-12", ["一", "二", "三", "四", "五"])
            const busy = cell(16)
            compare(busy.dayNumber, "12")
            compare(busy.chipCount, 3)
            compare(busy.chip0Title, "一")
            compare(busy.chip2Title, "三")
            compare(busy.moreText, "+2")
            verify(findChild(busy, "moreText").visible)

            switchView()
            compare(title(), "3月3日 - 3月9日")
            mouseClick(findChild(screen, "nextButton"))
            compare(title(), "3月10日 - 3月16日")
            const list = weekChips(2)
            compare(list.count, 5)
            compare(weekChip(2, 4).title, "五")
        }

        function test_repeatDoneOnOneDayIsDimmedThereOnly() {
            const id = Harness.addTodo({ "title": "打卡", "taskDate": "2025-03-03",
                                         "repeatRule": 1, "reminderTime": "07:05" })
            TodoProvider.toggleTodoStatus(id, new Date(2025, 2, 5))
            compare(cell(9).dayNumber, "5")
            verify(cell(9).chip0Done)
            verify(!cell(10).chip0Done)
            verify(!cell(8).chip0Done)

            switchView()
            const done = weekChip(2, 0)
            const open = weekChip(3, 0)
            verify(done.done)
            verify(findChild(done, "chipTitle").font.strikeout)
            verify(Qt.colorEqual(findChild(done, "chipTitle").color, "#757575"))
            verify(Qt.colorEqual(findChild(done, "chipTime").color, "#9E9E9E"))
            compare(findChild(done, "chipTime").text, "07:05")
            verify(!findChild(open, "chipTitle").font.strikeout)
            verify(Qt.colorEqual(findChild(open, "chipTitle").color, "white"))
            verifyFill(open, 0.85)
            verifyFill(done, 0.3)
            switchView()
            verifyFill(findChild(cell(10), "monthChip0"), 0.8)
            verifyFill(findChild(cell(9), "monthChip0"), 0.3)
        }

        function test_viewsKeepTheirPositionsAndTodayBringsBothBack() {
            mouseClick(findChild(screen, "nextButton"))
            compare(title(), "2025年4月")
            switchView()
            compare(findChild(screen, "viewSwitchButton").tip, "月视图")
            compare(title(), "3月3日 - 3月9日")
            mouseClick(findChild(screen, "previousButton"))
            compare(title(), "2月24日 - 3月2日")
            switchView()
            compare(title(), "2025年4月")

            mouseClick(findChild(screen, "todayButton"))
            compare(title(), "2025年3月")
            verify(!calendar.weekView)
            switchView()
            compare(title(), "3月3日 - 3月9日")
            compare(TodoProvider.selectedDate.getDate(), 7)
        }

        // A drag along `xs` at the height `y`, `stepMs` between the events, let go `holdMs`
        // after the last move.
        function swipe(xs, y, stepMs, holdMs) {
            const path = xs.map(x => ({ "x": x, "y": y, "after": stepMs }))
            path.push({ "x": xs[xs.length - 1], "y": y, "after": holdMs })
            Harness.drag(findChild(screen, "calendarBody"), path)
        }

        function test_gesturesPageOnlyWithVelocityOrWholeNotches() {
            const body = findChild(screen, "calendarBody")
            // Dragged to the left, then held still before letting go: no velocity.
            swipe([300, 260, 200], 200, 10, 300)
            compare(title(), "2025年3月")
            // Let go while still moving, but slower than a fling.
            swipe([300, 290, 280, 270], 200, 400, 5)
            compare(title(), "2025年3月")
            compare(TodoProvider.selectedDate.getDate(), 7)

            mouseWheel(body, 200, 200, 0, 0)
            compare(title(), "2025年3月")
            mouseWheel(body, 200, 200, 0, -120)
            compare(title(), "2025年4月")
            for (let i = 0; i < 3; ++i)
                mouseWheel(body, 200, 200, 0, 30)
            compare(title(), "2025年4月")
            mouseWheel(body, 200, 200, 0, 30)
            compare(title(), "2025年3月")

            // A quick swipe to the right pages back, one to the left on, in either view.
            swipe([100, 140, 200, 220], 300, 10, 5)
            compare(title(), "2025年2月")
            switchView()
            swipe([300, 260, 200, 180], 300, 10, 5)
            compare(title(), "3月10日 - 3月16日")
            // A swipe is no tap: nothing was selected and the page stays.
            compare(TodoProvider.selectedDate.getDate(), 7)
        }

        function test_verticalDragInAWeekColumnScrollsIt() {
            const titles = []
            for (let i = 0; i < 30; ++i)
                titles.push("待办 " + i)
            addTodos("2025-03-05", titles)
            switchView()
            weekChip(2, 0)
            const list = weekChips(2)
            const body = findChild(screen, "calendarBody")
            const x = list.mapToItem(body, list.width / 2, 0).x
            const path = []
            for (let y = 400; y >= 200; y -= 20)
                path.push({ "x": x + (y % 40 ? 2 : 0), "y": y, "after": 10 })
            Harness.drag(body, path)
            tryVerify(() => list.contentY > 0)
            compare(title(), "3月3日 - 3月9日")
            compare(TodoProvider.selectedDate.getDate(), 7)
        }

        function test_tappingADayOfTheNextMonthSelectsItAndCloses() {
            const closed = spy(screen, "back")
            mouseClick(cell(38)) // Thursday 3 April 2025
            compare(closed.count, 1)
            const selected = TodoProvider.selectedDate
            compare(selected.getFullYear(), 2025)
            compare(selected.getMonth(), 3)
            compare(selected.getDate(), 3)
        }

        function test_tappingAWeekChipOrHeaderSelectsItsDay() {
            addTodos("2025-03-08", ["周末"])
            switchView()
            const closed = spy(screen, "back")
            mouseClick(weekChip(5, 0))
            compare(closed.count, 1)
            compare(TodoProvider.selectedDate.getDate(), 8)
            mouseClick(findChild(screen, "weekHeader0"))
            compare(closed.count, 2)
            compare(TodoProvider.selectedDate.getDate(), 3)
        }

        function test_backArrowChangesNothing() {
            const closed = spy(screen, "back")
            mouseClick(findChild(screen, "nextButton"))
            mouseClick(findChild(screen, "backButton"))
            compare(closed.count, 1)
            compare(TodoProvider.selectedDate.getMonth(), 2)
            compare(TodoProvider.selectedDate.getDate(), 7)
        }

        function test_addedTodoAppearsWithoutAReset() {
            switchView()
            const cellResets = spy(calendar.monthCells, "modelReset")
            const cellChanges = spy(calendar.monthCells, "dataChanged")
            const chips = weekChips(4).model
            const chipResets = spy(chips, "modelReset")
            const chipInserts = spy(chips, "rowsInserted")
            addTodos("2025-03-07", ["新的"])
            compare(cell(11).chip0Title, "新的")
            compare(weekChips(4).count, 1)
            compare(cellResets.count, 0)
            compare(cellChanges.count, 1)
            compare(chipResets.count, 0)
            compare(chipInserts.count, 1)
        }

        function test_todayMovesAtMidnight() {
            switchView()
            verify(cell(11).today)
            verify(findChild(screen, "weekColumn4").today)
            Harness.setNow("2025-03-08T00:00:01")
            Harness.checkDayChange()
            verify(!cell(11).today)
            verify(cell(12).today)
            verify(!findChild(screen, "weekColumn4").today)
            verify(findChild(screen, "weekColumn5").today)
            compare(title(), "3月3日 - 3月9日")
        }

        function test_focusTickAndSelectionCostTheModelsNothing() {
            const id = addTodos("2025-03-07", ["专注"])[0]
            switchView()
            const spies = []
            for (const model of [calendar.monthCells, calendar.weekColumns, weekChips(4).model])
                for (const name of ["modelReset", "dataChanged", "rowsInserted", "rowsRemoved"])
                    spies.push(spy(model, name))
            TodoProvider.initFocusSession(id, 25)
            TodoProvider.startFocusTimer()
            Harness.focusTicks(3)
            for (const watched of spies)
                compare(watched.count, 0, watched.signalName)
            TodoProvider.setSelectedDate(new Date(2025, 2, 20))
            for (const watched of spies)
                compare(watched.count, 0, watched.signalName)
            TodoProvider.endFocusEarly()
        }
    }
}

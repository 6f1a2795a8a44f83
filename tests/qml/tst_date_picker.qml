import QtQuick
import QtTest
import Orvella

Item {
    id: root

    width: 400
    height: 600

    Component {
        id: pickerComponent

        DatePickerDialog {
            first: "2025-03-07"
            last: "2035-03-04"
        }
    }

    Component {
        id: monthComponent

        DatePickerMonth {}
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "DatePicker"
        when: windowShown

        // A popup is no item: search the item that holds its header, content and footer.
        function inPopup(popup, objectName) {
            return findChild(popup.contentItem.parent, objectName)
        }

        function cells(month, role) {
            const values = []
            for (let row = 0; row < month.rowCount(); ++row)
                values.push(month.data(month.index(row, 0), role))
            return values
        }

        function days(month) {
            return cells(month, DatePickerMonth.DayRole)
        }

        function selectableDays(month) {
            const selectable = cells(month, DatePickerMonth.SelectableRole)
            return days(month).filter((day, row) => selectable[row])
        }

        function test_weeksStartOnMonday_data() {
            return [
                { tag: "March 2025 starts on a Saturday", date: "2025-03-07", blanks: 5, length: 31 },
                { tag: "September 2024 starts on a Sunday", date: "2024-09-15", blanks: 6, length: 30 },
                { tag: "leap February", date: "2024-02-10", blanks: 3, length: 29 },
                { tag: "September 2025 starts on a Monday", date: "2025-09-30", blanks: 0, length: 30 },
            ]
        }

        function test_weeksStartOnMonday(data) {
            const month = createTemporaryObject(monthComponent, root, { first: "2000-01-01" })
            month.openAt(data.date)
            compare(month.weekdayLabels, ["一", "二", "三", "四", "五", "六", "日"])
            const grid = days(month)
            compare(grid.length, 42)
            compare(grid.slice(0, data.blanks + 1), new Array(data.blanks).fill(0).concat([1]))
            compare(grid[data.blanks + data.length - 1], data.length)
            compare(grid[data.blanks + data.length], 0)
            compare(month.selected, data.date)
        }

        function test_boundsLimitDaysAndMonths() {
            const month = createTemporaryObject(monthComponent, root,
                                                { first: "2025-03-07", last: "2025-04-02" })
            month.openAt("2024-12-25")
            compare(month.selected, "2025-03-07")
            compare(month.monthTitle, "2025年3月")
            verify(!month.hasPreviousMonth)
            verify(month.hasNextMonth)
            const selectable = selectableDays(month)
            compare(selectable[0], 7)
            compare(selectable.length, 25)
            month.select("2025-03-06")
            compare(month.selected, "2025-03-07")
            month.showNextMonth()
            compare(month.monthTitle, "2025年4月")
            verify(!month.hasNextMonth)
            compare(selectableDays(month), [1, 2])
            month.showNextMonth()
            compare(month.monthTitle, "2025年4月")
        }

        function test_pickingADay() {
            const picker = createTemporaryObject(pickerComponent, root)
            const picked = createTemporaryObject(signalSpy, root,
                                                 { target: picker, signalName: "datePicked" })
            picker.openAt("2025-03-07")
            tryCompare(picker, "opened", true)
            verify(!inPopup(picker, "day_2025-03-06").enabled)
            verify(!inPopup(picker, "previousMonthButton").enabled)
            mouseClick(inPopup(picker, "day_2025-03-06"))
            mouseClick(inPopup(picker, "day_2025-03-10"))
            compare(picked.count, 0)
            mouseClick(inPopup(picker, "datePickerOkButton"))
            tryCompare(picker, "visible", false)
            compare(picked.count, 1)
            compare(picked.signalArguments[0][0], "2025-03-10")

            picker.openAt("2025-03-07")
            tryCompare(picker, "opened", true)
            mouseClick(inPopup(picker, "day_2025-03-12"))
            mouseClick(inPopup(picker, "datePickerCancelButton"))
            tryCompare(picker, "visible", false)
            compare(picked.count, 1)
        }
    }
}

import QtQuick
import QtTest
import Orvella

Item {
    id: root

    width: 400
    height: 600

    Component {
        id: pickerComponent

        TimeOfDayPickerDialog {}
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "TimePicker"
        when: windowShown

        function inPopup(popup, objectName) {
            return findChild(popup.contentItem.parent, objectName)
        }

        function test_clickPicksTheNumber_data() {
            return [
                { tag: "two hours on", start: 9, wheel: "hourTumbler", rows: 2, hour: 11, minute: 30 },
                { tag: "an hour back", start: 9, wheel: "hourTumbler", rows: -1, hour: 8, minute: 30 },
                { tag: "back past midnight", start: 0, wheel: "hourTumbler", rows: -1, hour: 23, minute: 30 },
                { tag: "two minutes back", start: 9, wheel: "minuteTumbler", rows: -2, hour: 9, minute: 28 },
            ]
        }

        function test_clickPicksTheNumber(data) {
            const picker = createTemporaryObject(pickerComponent, root, { "hour": data.start, "minute": 30 })
            const accepted = createTemporaryObject(signalSpy, root,
                                                   { "target": picker, "signalName": "accepted" })
            picker.open()
            tryVerify(() => picker.opened)
            const wheel = inPopup(picker, data.wheel)
            compare(inPopup(picker, "hourTumbler").currentIndex, data.start, "opens at the given time")
            compare(wheel.moving, false)
            const rowHeight = wheel.height / wheel.visibleItemCount
            mouseClick(wheel, wheel.width / 2, wheel.height / 2 + data.rows * rowHeight)
            tryCompare(wheel, "moving", false)
            mouseClick(inPopup(picker, "timePickerOkButton"))
            compare(accepted.count, 1)
            compare(picker.hour, data.hour)
            compare(picker.minute, data.minute)
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The strip of days under the title bar: the selected day's month, and 365 days around today
// to pick from, kept centred on the selected day.
Rectangle {
    id: selector

    function selectToday() {
        days.selectToday()
    }

    function selectDaysAway(count) {
        days.selectDaysAway(count)
    }

    implicitHeight: column.implicitHeight + 16
    color: Theme.surface

    DateStripModel {
        id: days

        store: TodoProvider
        viewWidth: strip.width
        // The offset counts from the first cell, which lies left of 0 once a far-off day's
        // cell has been put in front of the others; the view places that cell first.
        onScrollRequested: (offset, animate) => {
            scrollAnimation.stop()
            strip.forceLayout()
            if (animate) {
                scrollAnimation.to = strip.originX + offset
                scrollAnimation.start()
            } else {
                strip.contentX = strip.originX + offset
            }
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: Theme.spacingSmall

        Item {
            implicitHeight: monthHeader.implicitHeight
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16

            Label {
                id: monthHeader

                objectName: "monthHeader"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: days.headerText
                color: Theme.primary
                font.pixelSize: Theme.fontSizeTitle
                font.weight: Font.Medium
            }

            // Anchored rather than laid out: Qt 6.4's RowLayout left it on top of the month
            // when it appeared after the first layout.
            Rectangle {
                objectName: "todayPill"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: days.showsTodayPill
                implicitWidth: pillText.implicitWidth + 20
                implicitHeight: pillText.implicitHeight + 6
                radius: height / 2
                color: Qt.alpha(Theme.primary, 0.12)

                Label {
                    id: pillText

                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: qsTr("今天")
                    color: Theme.primary
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: Font.Medium
                }
            }
        }

        ListView {
            id: strip

            objectName: "dateStrip"
            orientation: ListView.Horizontal
            model: days
            implicitHeight: 72
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            cacheBuffer: 660
            Layout.fillWidth: true
            Accessible.name: qsTr("日期")

            delegate: DateCell {
                width: days.cellExtent
                onTapped: days.select(index)
            }

            onMovementStarted: days.setUserScrolling(true)
            onMovementEnded: days.setUserScrolling(false)

            NumberAnimation {
                id: scrollAnimation

                target: strip
                property: "contentX"
                duration: 300
                easing.type: Easing.InOutQuad
            }

            // Wheel turns scroll the days sideways, as a drag does.
            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: (event) => {
                    const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
                    const maxOffset = Math.max(0, strip.count * days.cellExtent - strip.width)
                    strip.contentX = Math.max(0, Math.min(maxOffset, strip.contentX - delta))
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// Picks a time of day, an hour 0–23 and a minute 0–59. Set hour and minute before open();
// they are updated to the picked values just before accepted() is emitted, and left alone
// when the user cancels.
Dialog {
    id: dialog

    property int hour: 0
    property int minute: 0

    objectName: "timeOfDayPickerDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTr("选择时间")
    Material.background: Theme.surface

    // Placed at once: setting the index alone spins the wheels from zero as the dialog opens.
    onAboutToShow: {
        hourTumbler.positionViewAtIndex(dialog.hour, Tumbler.Center)
        minuteTumbler.positionViewAtIndex(dialog.minute, Tumbler.Center)
    }

    RowLayout {
        spacing: Theme.spacingSmall

        TimeTumbler {
            id: hourTumbler

            objectName: "hourTumbler"
            model: 24
            Accessible.name: qsTr("小时")
        }

        Label {
            textFormat: Text.PlainText
            text: ":"
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeDisplay
            font.weight: Font.Medium
        }

        TimeTumbler {
            id: minuteTumbler

            objectName: "minuteTumbler"
            model: 60
            Accessible.name: qsTr("分钟")
        }
    }

    footer: DialogButtonBox {
        Material.background: "transparent"

        Button {
            objectName: "timePickerCancelButton"
            text: qsTr("取消")
            flat: true
            Accessible.name: text
            onClicked: dialog.reject()
        }

        Button {
            objectName: "timePickerOkButton"
            text: qsTr("确定")
            flat: true
            Accessible.name: text
            onClicked: {
                dialog.hour = hourTumbler.currentIndex
                dialog.minute = minuteTumbler.currentIndex
                dialog.accept()
            }
        }
    }

    component TimeTumbler: Tumbler {
        id: tumbler

        implicitWidth: 72
        implicitHeight: 200
        visibleItemCount: 5
        Layout.alignment: Qt.AlignVCenter

        background: Rectangle {
            anchors.centerIn: tumbler
            width: tumbler.width
            height: tumbler.height / tumbler.visibleItemCount
            radius: Theme.radiusSmall
            color: Theme.selectedChip
        }

        // Written out as a Component: Qt 6.4 does not wrap a delegate declared inside an
        // inline component by itself.
        delegate: Component {
            Label {
                id: number

                required property int index
                required property int modelData

                textFormat: Text.PlainText
                text: String(modelData).padStart(2, "0")
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeDisplaySmall
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (tumbler.visibleItemCount / 2)

                // A click picks the number; a drag still goes to the wheel, which takes the
                // press over once it moves.
                MouseArea {
                    anchors.fill: parent
                    onClicked: tumbler.currentIndex = number.index
                }
            }
        }
    }
}

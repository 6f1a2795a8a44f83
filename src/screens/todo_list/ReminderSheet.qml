import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The panel that slides up from the bottom to set or clear a card's reminder time. Every
// choice closes the panel first and then reports what was chosen.
Drawer {
    id: sheet

    property bool offersClear

    signal pickTimeChosen
    signal presetChosen(int minutes)
    signal clearChosen

    function choose(action) {
        close()
        action()
    }

    objectName: "reminderSheet"
    parent: Overlay.overlay
    edge: Qt.BottomEdge
    width: parent.width
    height: Math.min(choices.implicitHeight + 24, parent.height * 0.8)
    dragMargin: 0
    Material.background: Theme.surface

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 12
        contentHeight: choices.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: choices

            width: parent.width
            spacing: 0

            Label {
                textFormat: Text.PlainText
                text: qsTr("设置提醒时间")
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeTitle
                font.weight: Font.Medium
                Layout.margins: 16
                Layout.topMargin: 4
            }

            SheetChoice {
                objectName: "pickReminderTimeButton"
                iconName: "clock-outline"
                text: qsTr("选择具体时间")
                onClicked: sheet.choose(() => sheet.pickTimeChosen())
            }

            SheetSeparator {}

            PresetChoice {
                minutes: 5
                text: qsTr("5 分钟后")
                onClicked: sheet.choose(() => sheet.presetChosen(minutes))
            }

            PresetChoice {
                minutes: 15
                text: qsTr("15 分钟后")
                onClicked: sheet.choose(() => sheet.presetChosen(minutes))
            }

            PresetChoice {
                minutes: 30
                text: qsTr("30 分钟后")
                onClicked: sheet.choose(() => sheet.presetChosen(minutes))
            }

            PresetChoice {
                minutes: 60
                text: qsTr("1 小时后")
                onClicked: sheet.choose(() => sheet.presetChosen(minutes))
            }

            SheetSeparator {
                visible: sheet.offersClear
            }

            SheetChoice {
                objectName: "clearReminderButton"
                visible: sheet.offersClear
                iconName: "alarm-off"
                text: qsTr("清除提醒")
                onClicked: sheet.choose(() => sheet.clearChosen())
            }
        }
    }

    component SheetChoice: ItemDelegate {
        id: choice

        property string iconName

        Layout.fillWidth: true
        Accessible.name: text

        contentItem: RowLayout {
            spacing: Theme.spacing

            Icon {
                name: choice.iconName
                color: Theme.textSecondary
            }

            Label {
                textFormat: Text.PlainText
                text: choice.text
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeLarge
                Layout.fillWidth: true
            }
        }
    }

    // A reminder `minutes` from now.
    component PresetChoice: SheetChoice {
        property int minutes

        objectName: "reminderPreset" + minutes
        iconName: "timer"
    }

    component SheetSeparator: Rectangle {
        color: Theme.border
        implicitHeight: 1
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
    }
}

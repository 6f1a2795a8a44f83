import QtQuick
import Orvella

// A task's priority: its icon in the priority's colour and its name, on that colour at 15 %.
Rectangle {
    id: chip

    property int priority: 1
    property color textColor: Theme.textOnSurface
    readonly property color priorityColor: Theme.kanbanPriorities[priority]

    function nameOf(level) {
        return [qsTr("低"), qsTr("中"), qsTr("高"), qsTr("紧急")][level]
    }

    function iconOf(level) {
        return ["arrow-down", "minus", "arrow-up", "exclamation-thick"][level]
    }

    implicitWidth: priorityIcon.implicitWidth + 2 + priorityText.implicitWidth + 12
    implicitHeight: 22
    radius: Theme.radiusTiny
    color: Qt.alpha(priorityColor, 0.15)

    Icon {
        id: priorityIcon

        x: 6
        anchors.verticalCenter: parent.verticalCenter
        name: chip.iconOf(chip.priority)
        size: 14
        color: chip.priorityColor
    }

    Text {
        id: priorityText

        objectName: "priorityText"
        x: priorityIcon.x + priorityIcon.implicitWidth + 2
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: chip.nameOf(chip.priority)
        color: chip.textColor
        font.pixelSize: Theme.fontSizeSmall
        font.weight: Font.Medium
    }
}

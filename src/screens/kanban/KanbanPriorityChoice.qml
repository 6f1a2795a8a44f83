import QtQuick
import QtQuick.Controls
import Orvella

// One priority in the task dialog: the priority's icon and name; the chosen one is filled
// with the priority's colour and reads in white.
AbstractButton {
    id: chip

    property int priority
    property bool selected
    readonly property color priorityColor: Theme.kanbanPriorities[priority]

    objectName: "priorityChoice" + priority
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    horizontalPadding: 12
    implicitHeight: 32
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: Theme.radiusLarge
        color: chip.selected ? chip.priorityColor : Theme.inputBackground
        border.width: chip.selected ? 0 : 1
        border.color: Theme.border
    }

    contentItem: Row {
        spacing: Theme.spacingTiny

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: ["arrow-down", "minus", "arrow-up", "exclamation-thick"][chip.priority]
            size: 16
            color: chip.selected ? Theme.kanbanOnDark : chip.priorityColor
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.text
            color: chip.selected ? Theme.kanbanOnDark : Theme.textBody
            font.pixelSize: Theme.fontSizeBody
        }
    }

    FocusRing {
        shown: chip.visualFocus
    }
}

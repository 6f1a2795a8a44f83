import QtQuick
import QtQuick.Controls.Material
import Orvella

// A rounded chip that shows whether it is chosen: filled and, when showsCheck, with a check
// mark. Clicking only signals; the owner decides what the click changes.
AbstractButton {
    id: chip

    property bool selected
    property bool showsCheck: true
    property color selectedColor: Theme.selectedChip
    property color selectedTextColor: Theme.primary

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 32
    horizontalPadding: 12
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: Theme.radiusLarge
        color: chip.selected ? chip.selectedColor : Theme.inputBackground
        border.width: chip.selected ? 0 : 1
        border.color: Theme.border
    }

    contentItem: Row {
        spacing: Theme.spacingTiny

        Icon {
            name: "check"
            size: 16
            color: chip.selectedTextColor
            visible: chip.selected && chip.showsCheck
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            textFormat: Text.PlainText
            text: TextBounds.shown(chip.text)
            color: chip.selected ? chip.selectedTextColor : Theme.textBody
            font.pixelSize: Theme.fontSizeBody
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    FocusRing {
        shown: chip.visualFocus
        radius: 18
    }
}

import QtQuick
import QtQuick.Controls
import Orvella

// One label in the task dialog: a selected label is filled with its colour at 30 % and has a
// border and a check in that colour; an unselected one has the text colour and an outline.
AbstractButton {
    id: chip

    required property int index
    required property kanbanLabelChip modelData

    objectName: "labelChoice" + index
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    horizontalPadding: 12
    implicitHeight: 32
    text: modelData.name
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: modelData.selected

    background: Rectangle {
        radius: Theme.radiusLarge
        color: chip.modelData.selected ? Qt.alpha(chip.modelData.color, 0.3) : "transparent"
        border.width: 1
        border.color: chip.modelData.selected ? chip.modelData.color : Theme.outline
    }

    contentItem: Row {
        spacing: Theme.spacingTiny

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.modelData.selected
            name: "check"
            size: 16
            color: chip.modelData.color
        }

        Label {
            objectName: "labelChoiceText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.text
            color: !chip.modelData.selected ? Theme.textOnSurface
                 : chip.modelData.whiteText ? Theme.kanbanOnDark : Theme.nearBlack
            font.pixelSize: Theme.fontSizeBody
        }
    }

    FocusRing {
        shown: chip.visualFocus
    }
}

import QtQuick
import Orvella

// A card's due date: a clock and the date's text in the colour of how near it is, on that
// colour at 15 %. Made only for a task that has a due date.
Rectangle {
    id: chip

    required property KanbanCardFace face

    objectName: "dueChip"
    implicitWidth: dueRow.implicitWidth + 12
    implicitHeight: 22
    radius: Theme.radiusTiny
    color: Qt.alpha(face.dueColor, 0.15)

    Row {
        id: dueRow

        anchors.centerIn: parent
        spacing: 2

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "clock-outline"
            size: 14
            color: chip.face.dueColor
        }

        Text {
            objectName: "dueText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.face.card.dueText
            color: chip.face.dueColor
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeSmall
            font.weight: Font.Medium
        }
    }
}

import QtQuick
import Orvella

// One label on a card: its name on the label's colour, or on a tint of it, in the text colour
// that the fill as drawn takes.
Rectangle {
    id: tag

    required property kanbanLabelChip chip
    property real fillAlpha: 1

    implicitWidth: nameText.implicitWidth + 12
    implicitHeight: 20
    radius: Theme.radiusTiny
    color: Qt.alpha(tag.chip.color, tag.fillAlpha)

    // A plain Text (the window's font) rather than a styled Label: a board shows hundreds.
    Text {
        id: nameText

        objectName: "labelText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: tag.chip.name
        color: tag.chip.whiteText ? Theme.kanbanOnDark : Theme.nearBlack
        font.pixelSize: Theme.fontSizeCaption
        font.weight: Font.DemiBold
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Orvella

// The place between two cards (or the whole of an empty column) where a dragged card can be
// dropped. It shows only while a card hangs over it, and builds its content only then.
Rectangle {
    id: gap

    property bool hovered
    property bool large

    implicitHeight: large ? (hovered ? 120 : 60) : (hovered ? 40 : 4)
    radius: Theme.radiusSmall
    color: hovered ? Theme.kanbanTaskGapHovered : "transparent"
    border.width: hovered ? 2 : 0
    border.color: Theme.primary

    Repeater {
        model: gap.hovered ? 1 : 0

        delegate: Column {
            anchors.centerIn: parent
            spacing: Theme.spacingTiny

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "plus-circle-outline"
                size: gap.large ? 32 : 20
                color: Theme.primary
            }

            // A plain Text in the window's font: it is made whenever a gap opens under a drag.
            Text {
                objectName: "dropHint"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: gap.large
                textFormat: Text.PlainText
                text: qsTr("拖拽任务到此处")
                color: Theme.primary
                font.pixelSize: Theme.fontSizeBody
            }
        }
    }
}

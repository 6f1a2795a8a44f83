import QtQuick
import QtQuick.Controls.Material
import Orvella

// One task on the board: its title and description on the task's colour, and, while the
// mouse is over it, the archive button. The copy that follows the pointer during a drag is
// drawn in the dragging look, without buttons. Plain positioners rather than layouts keep a
// column of cards quick to build.
Rectangle {
    id: card

    property string title
    property string description
    property bool hasColor
    property color cardColor
    property bool colorIsDark
    property bool draggingLook
    property bool archivable

    readonly property bool hovered: hover.hovered
    readonly property color titleColor: colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurface

    signal archiveClicked

    implicitHeight: content.height + 24
    radius: 12
    color: hasColor ? cardColor : Theme.card
    border.width: hovered || draggingLook ? 2 : 1
    border.color: hovered || draggingLook ? Theme.primary : Theme.kanbanCardOutline

    HoverHandler {
        id: hover
    }

    // The copy that follows the pointer is raised above the board.
    Rectangle {
        z: -1
        x: 2
        y: 6
        width: parent.width
        height: parent.height
        radius: parent.radius
        visible: card.draggingLook
        color: Theme.kanbanDragShadow
    }

    Column {
        id: content

        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6

        Label {
            objectName: "taskTitle"
            width: parent.width
            text: card.title
            color: card.titleColor
            font.pixelSize: 15
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            visible: card.description.length > 0
            text: card.description
            color: card.colorIsDark ? Qt.alpha(Theme.kanbanOnDark, 0.7) : Theme.textOnSurfaceVariant
            font.pixelSize: 13
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Item {
            width: parent.width
            height: 28

            IconButton {
                objectName: "archiveTaskButton"
                anchors.right: dragIcon.left
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 28
                implicitHeight: 28
                visible: card.archivable && card.hovered && !card.draggingLook
                iconName: "archive"
                iconColor: card.colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurfaceVariant
                tip: qsTr("归档")
                onClicked: card.archiveClicked()
            }

            Icon {
                id: dragIcon

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "drag"
                size: 20
                color: card.hovered ? Qt.alpha(Theme.primary, 0.7) : Qt.alpha(Theme.outline, 0.4)
                ToolTip.visible: dragTip.hovered
                ToolTip.text: qsTr("拖拽移动")

                HoverHandler {
                    id: dragTip
                }
            }
        }
    }
}

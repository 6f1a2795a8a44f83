import QtQuick
import QtQuick.Controls
import Orvella

// What a hovered card shows, made only while the mouse is over it (a board shows dozens of
// cards and these would cost every opening): the drag icon's tooltip, over the icon, and the
// copy and archive buttons to its left.
Item {
    id: actions

    required property KanbanTaskCard taskCard

    readonly property color iconColor: taskCard.card.colorIsDark ? Theme.kanbanOnDark
                                                                  : Theme.textOnSurfaceVariant

    ToolTip.visible: hover.hovered
    ToolTip.text: qsTr("拖拽移动")

    HoverHandler {
        id: hover
    }

    Row {
        anchors.right: parent.left
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            objectName: "copyTaskButton"
            implicitWidth: 28
            implicitHeight: 28
            visible: actions.taskCard.copyable
            iconName: "content-copy"
            iconColor: actions.iconColor
            tip: qsTr("复制")
            onClicked: actions.taskCard.copyClicked()
        }

        IconButton {
            objectName: "archiveTaskButton"
            implicitWidth: 28
            implicitHeight: 28
            visible: actions.taskCard.archivable
            iconName: "archive-outline"
            iconColor: actions.iconColor
            tip: qsTr("归档")
            onClicked: actions.taskCard.archiveClicked()
        }
    }
}

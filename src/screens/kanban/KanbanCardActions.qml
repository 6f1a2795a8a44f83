import QtQuick
import Orvella

// The copy and archive buttons of a hovered card, made only while the mouse is over it: a
// board shows dozens of cards and their buttons would cost every opening.
Row {
    id: actions

    required property KanbanTaskCard card

    readonly property color iconColor: card.colorIsDark ? Theme.kanbanOnDark
                                                         : Theme.textOnSurfaceVariant

    IconButton {
        objectName: "copyTaskButton"
        implicitWidth: 28
        implicitHeight: 28
        visible: actions.card.copyable
        iconName: "content-copy"
        iconColor: actions.iconColor
        tip: qsTr("复制")
        onClicked: actions.card.copyClicked()
    }

    IconButton {
        objectName: "archiveTaskButton"
        implicitWidth: 28
        implicitHeight: 28
        visible: actions.card.archivable
        iconName: "archive-outline"
        iconColor: actions.iconColor
        tip: qsTr("归档")
        onClicked: actions.card.archiveClicked()
    }
}

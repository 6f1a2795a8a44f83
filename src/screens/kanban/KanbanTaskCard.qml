import QtQuick
import QtQuick.Controls.Material
import Orvella

// One task on the board: its labels, title, description, priority and due date on the task's
// colour, and, while the mouse is over it, the copy and archive buttons that its column gives
// it. The copy that follows the pointer during a drag is drawn in the dragging look, without
// buttons. Plain positioners rather than layouts keep a column of cards quick to build.
Rectangle {
    id: card

    property string title
    property string description
    property bool hasColor
    property color cardColor
    property bool colorIsDark
    property int priority: 1
    property var labels: []
    property bool hasDueDate
    property string dueText
    property int dueState: KanbanDueState.Later
    property bool draggingLook
    // Which actions the column gives the card; a button shows only for a given one.
    property bool copyable
    property bool archivable

    readonly property bool hovered: hover.hovered
    readonly property color titleColor: colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurface
    readonly property color dueColor: Theme.kanbanDueStates[dueState]

    signal tapped
    signal copyClicked
    signal archiveClicked

    implicitHeight: content.height + 24
    radius: 12
    color: hasColor ? cardColor : Theme.card
    border.width: hovered || draggingLook ? 2 : 1
    border.color: hovered || draggingLook ? Theme.primary : Theme.kanbanCardOutline

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: card.tapped()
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

        Flow {
            objectName: "cardLabels"
            width: parent.width
            spacing: 4
            visible: card.labels.length > 0

            Repeater {
                model: card.labels

                KanbanLabelTag {
                    required property kanbanLabelChip modelData

                    chip: modelData
                }
            }
        }

        Text {
            objectName: "taskTitle"
            width: parent.width
            text: card.title
            color: card.titleColor
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Text {
            objectName: "taskDescription"
            width: parent.width
            visible: card.description.length > 0
            text: card.description
            color: card.colorIsDark ? Qt.alpha(Theme.kanbanOnDark, 0.7) : Theme.textOnSurfaceVariant
            font.family: Theme.fontFamily
            font.pixelSize: 13
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Item {
            width: parent.width
            height: 28

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                KanbanPriorityChip {
                    objectName: "priorityChip"
                    priority: card.priority
                    textColor: card.titleColor
                }

                Rectangle {
                    objectName: "dueChip"
                    visible: card.hasDueDate
                    implicitWidth: dueRow.implicitWidth + 12
                    implicitHeight: 22
                    radius: 6
                    color: Qt.alpha(card.dueColor, 0.15)

                    Row {
                        id: dueRow

                        anchors.centerIn: parent
                        spacing: 2

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "clock-outline"
                            size: 14
                            color: card.dueColor
                        }

                        Text {
                            objectName: "dueText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.dueText
                            color: card.dueColor
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            font.weight: Font.Medium
                        }
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter

                IconButton {
                    objectName: "copyTaskButton"
                    implicitWidth: 28
                    implicitHeight: 28
                    visible: card.copyable && card.hovered && !card.draggingLook
                    iconName: "content-copy"
                    iconColor: card.colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurfaceVariant
                    tip: qsTr("复制")
                    onClicked: card.copyClicked()
                }

                IconButton {
                    objectName: "archiveTaskButton"
                    implicitWidth: 28
                    implicitHeight: 28
                    visible: card.archivable && card.hovered && !card.draggingLook
                    iconName: "archive-outline"
                    iconColor: card.colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurfaceVariant
                    tip: qsTr("归档")
                    onClicked: card.archiveClicked()
                }

                Icon {
                    objectName: "dragIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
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
}

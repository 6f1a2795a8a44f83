import QtQuick
import QtQuick.Layouts
import Orvella

// One column of the board: a header with the drag handle, the name, the task count and the
// column's actions, and below it the cards with drop gaps between them.
Rectangle {
    id: column

    required property string columnId
    required property string name
    required property bool hasColor
    required property color columnColor
    required property bool colorIsDark
    required property int taskCount
    required property KanbanTaskModel tasks
    required property KanbanBoardActions actions
    // The column is being dragged: its handle hides, but keeps the pointer.
    property bool dragging

    readonly property color textColor: colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurface
    readonly property alias handle: handle
    readonly property alias handleDrag: handleDrag

    // Made on the first click and destroyed when it closes: a menu for every column would
    // cost the board's first frame more than it can spare.
    function showMenu() {
        const menu = Qt.createComponent("KanbanColumnMenu.qml")
                       .createObject(column) as KanbanColumnMenu
        menu.closed.connect(menu.destroy)
        menu.editChosen.connect(() => column.actions.editColumnRequested(column.columnId))
        menu.deleteChosen.connect(() => column.actions.deleteColumnRequested(column.columnId))
        menu.popup(menuButton, 0, menuButton.height)
    }

    radius: Theme.radius
    color: hasColor ? columnColor : Theme.kanbanColumnFallback

    Rectangle {
        id: header

        width: parent.width
        height: 48
        radius: Theme.radius
        color: column.hasColor ? Qt.alpha(column.columnColor, 0.9) : Theme.surface

        // Squares off the header's lower corners; only the column's top is rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 4
            spacing: 6

            Item {
                id: handle

                objectName: "columnDragHandle"
                implicitWidth: 24
                implicitHeight: 32
                opacity: column.dragging ? 0 : 1
                Accessible.name: qsTr("拖拽移动")
                Layout.alignment: Qt.AlignVCenter

                Icon {
                    anchors.centerIn: parent
                    name: "drag"
                    size: 20
                    color: Qt.alpha(column.textColor, 0.7)
                }

                HoverHandler {
                    cursorShape: Qt.OpenHandCursor
                }

                DragHandler {
                    id: handleDrag

                    target: null
                    yAxis.enabled: false
                    cursorShape: Qt.ClosedHandCursor
                }
            }

            Text {
                objectName: "columnName"
                textFormat: Text.PlainText
                text: column.name
                color: column.textColor
                font.pixelSize: Theme.fontSizeLarge
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
            }

            Rectangle {
                implicitWidth: Math.max(22, countLabel.implicitWidth + 12)
                implicitHeight: 20
                radius: Theme.radiusMedium
                color: Theme.kanbanBadge

                Text {
                    id: countLabel

                    objectName: "taskCountBadge"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: column.taskCount
                    color: column.textColor
                    font.pixelSize: Theme.fontSizeSmall
                }
            }

            Item {
                Layout.fillWidth: true
            }

            IconButton {
                objectName: "addTaskButton"
                implicitWidth: 32
                implicitHeight: 32
                iconName: "plus"
                iconColor: Qt.alpha(column.textColor, 0.7)
                tip: qsTr("添加任务")
                tipAllowed: !column.actions || !column.actions.dragState.active
                onClicked: column.actions.addTaskRequested(column.columnId)
            }

            IconButton {
                id: menuButton

                objectName: "columnMenuButton"
                implicitWidth: 32
                implicitHeight: 32
                iconName: "dots-horizontal"
                iconColor: Qt.alpha(column.textColor, 0.7)
                Accessible.name: qsTr("更多")
                onClicked: column.showMenu()
            }
        }
    }

    KanbanTaskList {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        anchors.topMargin: 4
        model: column.tasks
        columnId: column.columnId
        actions: column.actions
        Accessible.name: column.name
        delegate: KanbanTaskSlot {}
        footer: KanbanTaskListFooter {}
    }
}

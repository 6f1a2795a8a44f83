import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The Kanban board: its columns side by side in a row that scrolls sideways, with gaps
// between them where a dragged column can land, on the board's own background colour.
Page {
    id: page

    // The task whose archive the showing message offers to undo.
    property string undoTaskId
    // The column the delete question asks about.
    property string deleteColumnId

    signal back
    signal addTaskRequested(string columnId)
    signal archivePanelRequested
    signal labelManagerRequested

    // The dialogs and the message are built when first used, so opening the board builds
    // only what it shows.
    function showAddColumnDialog() {
        addColumnLoader.active = true
        const dialog = addColumnLoader.item as AddColumnDialog
        dialog.openEmpty()
    }

    function showBackgroundColorPicker() {
        boardColorLoader.active = true
        const dialog = boardColorLoader.item as BoardColorDialog
        dialog.openPicker()
    }

    function showEditColumnDialog(columnId) {
        columnEditLoader.active = true
        const dialog = columnEditLoader.item as ColumnEditDialog
        dialog.openFor(columnId)
    }

    function showDeleteConfirmDialog(columnId) {
        deleteLoader.active = true
        const dialog = deleteLoader.item as ConfirmDialog
        page.deleteColumnId = columnId
        dialog.lines = [kanbanPage.deleteQuestion(columnId)]
        dialog.open()
    }

    function archiveTask(taskId) {
        const text = kanbanPage.archiveTask(taskId)
        if (text.length === 0)
            return
        messageLoader.active = true
        page.undoTaskId = taskId
        const message = messageLoader.item as TransientMessage
        message.showWithAction(text, qsTr("撤销"))
    }

    function showMessage(text) {
        messageLoader.active = true
        page.undoTaskId = ""
        const message = messageLoader.item as TransientMessage
        message.show(text)
    }

    // One step of the drag timer: the row, and the task list under a dragged card, scroll
    // while the pointer hangs near one of their ends.
    function autoScrollStep() {
        const onBoard = boardView.mapFromItem(null, boardDrag.pointer.x, boardDrag.pointer.y)
        const x = kanbanPage.edgeScroll(onBoard.x, boardView.width, boardView.contentX,
                                    boardView.originX,
                                    boardView.originX + boardView.contentWidth - boardView.width)
        let moved = x !== boardView.contentX
        boardView.contentX = x
        const list = boardDrag.hoverList
        if (boardDrag.taskId.length > 0 && list) {
            const onList = list.mapFromItem(null, boardDrag.pointer.x, boardDrag.pointer.y)
            const y = kanbanPage.edgeScroll(onList.y, list.height, list.contentY, list.originY,
                                        list.originY + list.contentHeight - list.height)
            moved = moved || y !== list.contentY
            list.contentY = y
        }
        if (moved)
            boardDrag.nudge()
    }

    objectName: "kanbanScreen"

    background: Rectangle {
        objectName: "boardBackground"
        color: kanbanPage.hasBackgroundColor ? kanbanPage.backgroundColor : Theme.pageBackground
    }

    header: KanbanTopBar {
        onBack: page.back()
        onArchiveClicked: page.archivePanelRequested()
        onBackgroundClicked: page.showBackgroundColorPicker()
        onLabelsClicked: page.labelManagerRequested()
        onAddColumnClicked: page.showAddColumnDialog()
    }

    KanbanPage {
        id: kanbanPage

        store: KanbanProvider
    }

    KanbanColumnModel {
        id: columnModel

        store: KanbanProvider
    }

    KanbanDragState {
        id: boardDrag

        objectName: "boardDrag"
        kanban: kanbanPage
    }

    // The board is read from its file again each time the page opens, once it has shown.
    Connections {
        id: firstFrame

        target: page.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            kanbanPage.loadBoard()
        }
    }

    Timer {
        objectName: "dragScrollTimer"
        interval: 16
        repeat: true
        running: boardDrag.active
        onTriggered: page.autoScrollStep()
    }

    Loader {
        anchors.centerIn: parent
        active: columnModel.count === 0

        sourceComponent: ColumnLayout {
            objectName: "emptyBoard"
            spacing: 12

            Icon {
                name: "view_kanban"
                size: 72
                color: kanbanPage.backgroundIsDark ? Qt.alpha(Theme.kanbanOnDark, 0.5)
                                                   : Qt.alpha(Theme.primary, 0.3)
                Layout.alignment: Qt.AlignHCenter
            }

            Label {
                objectName: "emptyBoardText"
                text: qsTr("暂无分组")
                color: kanbanPage.backgroundIsDark ? Theme.kanbanOnDark : Theme.textSecondary
                font.pixelSize: 16
                Layout.alignment: Qt.AlignHCenter
            }

            Button {
                id: emptyAddButton

                objectName: "emptyAddColumnButton"
                text: qsTr("添加分组")
                Material.background: Theme.primary
                Accessible.name: text
                Layout.alignment: Qt.AlignHCenter
                onClicked: page.showAddColumnDialog()

                contentItem: Row {
                    spacing: 6

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "add"
                        size: 20
                        color: Theme.kanbanOnDark
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: emptyAddButton.text
                        color: Theme.kanbanOnDark
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }

    KanbanBoardList {
        id: boardView

        anchors.fill: parent
        visible: columnModel.count > 0
        model: columnModel
        dragState: boardDrag
        dragLayer: previewLayer
        delegate: KanbanBoardSlot {}
        footer: KanbanBoardFooter {}
        onAddColumnClicked: page.showAddColumnDialog()
        onAddTaskClicked: (columnId) => page.addTaskRequested(columnId)
        onEditClicked: (columnId) => page.showEditColumnDialog(columnId)
        onDeleteClicked: (columnId) => page.showDeleteConfirmDialog(columnId)
        onArchiveRequested: (taskId) => page.archiveTask(taskId)
    }

    // Previews of dragged columns and cards, above the whole board.
    Item {
        id: previewLayer

        objectName: "dragLayer"
        anchors.fill: parent
        z: 10
    }

    Loader {
        id: addColumnLoader

        active: false

        sourceComponent: AddColumnDialog {
            kanban: kanbanPage
        }
    }

    Loader {
        id: boardColorLoader

        active: false

        sourceComponent: BoardColorDialog {
            kanban: kanbanPage
        }
    }

    Loader {
        id: columnEditLoader

        active: false

        sourceComponent: ColumnEditDialog {
            onBlankName: page.showMessage(qsTr("请输入分组名称"))
        }
    }

    Loader {
        id: deleteLoader

        active: false

        sourceComponent: ConfirmDialog {
            objectName: "deleteColumnDialog"
            title: qsTr("删除分组")
            cancelText: qsTr("取消")
            confirmText: qsTr("删除")
            confirmColor: Theme.error
            onConfirmed: kanbanPage.deleteColumn(page.deleteColumnId)
        }
    }

    Loader {
        id: messageLoader

        active: false

        sourceComponent: TransientMessage {
            onActionTriggered: kanbanPage.undoArchive(page.undoTaskId)
        }
    }
}

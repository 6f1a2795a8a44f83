import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Orvella

// The Kanban board: its columns side by side in a row that scrolls sideways, with gaps
// between them where a dragged column can land, on the board's own background colour.
Page {
    id: page

    property UndoMessage message
    property KanbanTaskDialog taskDialogInstance

    signal back

    // The dialogs are compiled the first time one opens, not while the board opens, and each
    // is destroyed when it closes.
    function openFromFile(file, properties) {
        const popup = Qt.createComponent(file).createObject(page, properties) as T.Popup
        popup.closed.connect(popup.destroy)
        return popup
    }

    // The new column is the last; the row scrolls to it, which a narrow window would otherwise
    // leave out of view.
    function showAddColumnDialog() {
        const dialog = openFromFile("AddColumnDialog.qml",
                                    { "kanban": kanbanPage }) as AddColumnDialog
        dialog.added.connect(page.revealLastColumn)
        dialog.open()
    }

    function revealLastColumn() {
        boardView.forceLayout()
        boardView.positionViewAtIndex(boardView.count - 1, ListView.Contain)
    }

    function showBackgroundColorPicker() {
        const dialog = openFromFile("BoardColorDialog.qml",
                                    { "kanban": kanbanPage }) as BoardColorDialog
        dialog.openPicker()
    }

    function showEditColumnDialog(columnId) {
        const dialog = openFromFile("ColumnEditDialog.qml", {}) as ColumnEditDialog
        dialog.blankName.connect(() => page.showMessage(qsTr("请输入分组名称")))
        dialog.openFor(columnId)
    }

    // The task dialog opens from every card and column, so the one made on first use stays
    // and opens again on new contents: a tap then shows it without building it anew.
    function taskDialog() {
        if (!page.taskDialogInstance) {
            page.taskDialogInstance = Qt.createComponent("KanbanTaskDialog.qml")
                                          .createObject(page, { "boardUndo": boardUndo })
                                      as KanbanTaskDialog
            page.taskDialogInstance.blankTitle.connect(
                        () => page.showMessage(qsTr("请输入任务标题")))
        }
        return page.taskDialogInstance
    }

    function showAddTaskDialog(columnId) {
        page.taskDialog().openCreate(columnId)
    }

    function showEditTaskDialog(columnId, taskId) {
        page.taskDialog().openEdit(columnId, taskId)
    }

    function showCopyTaskDialog(columnId, taskId) {
        page.taskDialog().openCopy(columnId, taskId)
    }

    function showLabelManager() {
        const manager = openFromFile("KanbanLabelManager.qml",
                                     { "kanban": kanbanPage, "boardUndo": boardUndo })
                        as KanbanLabelManager
        manager.message.connect((text) => page.showMessage(text))
        manager.open()
    }

    function showArchivePanel() {
        const panel = openFromFile("KanbanArchivePanel.qml",
                                   { "kanban": kanbanPage, "boardUndo": boardUndo })
                      as KanbanArchivePanel
        panel.message.connect((text) => page.showMessage(text))
        panel.open()
    }

    function showDeleteConfirmDialog(columnId) {
        const dialog = openFromFile("../../widgets/ConfirmDialog.qml", {
            "objectName": "deleteColumnDialog",
            "title": qsTr("删除分组"),
            "lines": [kanbanPage.deleteQuestion(columnId)],
            "cancelText": qsTr("取消"),
            "confirmText": qsTr("删除"),
            "confirmColor": Theme.error
        }) as ConfirmDialog
        dialog.confirmed.connect(() => boardUndo.deleteColumn(columnId))
        dialog.open()
    }

    // The one message of the page, made when first shown; a new message replaces the old, and
    // only the latest archive or deletion can be undone, also once its message has gone.
    function messageBox() {
        if (!page.message) {
            page.message = Qt.createComponent("../../widgets/UndoMessage.qml").createObject(page, {
                "canUndo": Qt.binding(() => boardUndo.canUndo)
            }) as UndoMessage
            page.message.undoRequested.connect(boardUndo.undo)
        }
        return page.message
    }

    function showMessage(text) {
        page.messageBox().say(text)
    }

    // Esc cancels a drag, then closes the board's filter, before it leaves the page.
    function takeEscape() {
        if (boardDrag.cancel())
            return true
        if (!topBar.filterShown)
            return false
        topBar.hideFilter()
        page.forceActiveFocus()
        return true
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
    Component.onCompleted: ReadingOrder.arrange(page)
    // Once the page has slid in, the board is read from its file again and the copy that card
    // drags show is made; neither holds up the page's first frames or its slide.
    StackView.onActivated: {
        kanbanPage.loadBoard()
        boardDrag.prepareTaskCopy()
    }

    background: Rectangle {
        objectName: "boardBackground"
        color: kanbanPage.hasBackgroundColor ? kanbanPage.backgroundColor : Theme.pageBackground
    }

    header: KanbanTopBar {
        id: topBar

        onFilterClosed: page.takeEscape()
        onBack: page.back()
        onArchiveClicked: page.showArchivePanel()
        onBackgroundClicked: page.showBackgroundColorPicker()
        onLabelsClicked: page.showLabelManager()
        onAddColumnClicked: page.showAddColumnDialog()
    }

    KanbanPage {
        id: kanbanPage

        store: KanbanProvider
    }

    KanbanBoardUndo {
        id: boardUndo

        store: KanbanProvider
        onOffered: page.messageBox().offer(boardUndo.message)
    }

    KanbanColumnModel {
        id: columnModel

        store: KanbanProvider
        filter: topBar.filterText
    }

    Shortcut {
        objectName: "filterShortcut"
        sequence: "Ctrl+F"
        enabled: page.visible
        onActivated: topBar.showFilter()
    }

    KanbanDragState {
        id: boardDrag

        objectName: "boardDrag"
        kanban: kanbanPage
        layer: previewLayer
    }

    Timer {
        objectName: "dragScrollTimer"
        interval: 16
        repeat: true
        running: boardDrag.active
        onTriggered: page.autoScrollStep()
    }

    // Made only while the board has no column.
    Loader {
        anchors.centerIn: parent
        active: columnModel.count === 0
        Component.onCompleted: setSource("KanbanEmptyBoard.qml", { "kanban": kanbanPage })
        onLoaded: (item as KanbanEmptyBoard).addColumnClicked.connect(page.showAddColumnDialog)
    }

    KanbanBoardActions {
        id: boardActions

        dragState: boardDrag
        onAddColumnRequested: page.showAddColumnDialog()
        onAddTaskRequested: (columnId) => page.showAddTaskDialog(columnId)
        onEditColumnRequested: (columnId) => page.showEditColumnDialog(columnId)
        onDeleteColumnRequested: (columnId) => page.showDeleteConfirmDialog(columnId)
        onEditTaskRequested: (columnId, taskId) => page.showEditTaskDialog(columnId, taskId)
        onCopyTaskRequested: (columnId, taskId) => page.showCopyTaskDialog(columnId, taskId)
        onArchiveTaskRequested: (taskId) => boardUndo.archiveTask(taskId)
    }

    KanbanBoardList {
        id: boardView

        anchors.fill: parent
        visible: columnModel.count > 0
        model: columnModel
        darkBoard: kanbanPage.backgroundIsDark
        actions: boardActions
        delegate: KanbanBoardSlot {}
        footer: KanbanBoardFooter {}
    }

    // Previews of dragged columns and cards, above the whole board.
    Item {
        id: previewLayer

        objectName: "dragLayer"
        anchors.fill: parent
        z: 10
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Orvella
import OrvellaTest

// Deleting on the board and taking it back, the board's filter, and the board by keyboard.
Item {
    id: root

    width: 1000
    height: 700

    Component {
        id: screenComponent

        KanbanScreen {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: backSpy

        signalName: "back"
    }

    TestCase {
        id: test

        property var screen
        // kanban.json as the store wrote it before the test changed anything.
        property var before

        function task(id, columnId, order, extra) {
            return Object.assign({
                id: id, columnId: columnId, title: id, description: "", priority: 1,
                labelIds: [], order: order, createdAt: "2025-03-01T08:30:00.000",
                updatedAt: "2025-03-01T08:30:00.000", isArchived: false
            }, extra || {})
        }

        // 待办 holds 写周报 (label Bug), Login page and an archived task; 进行中 holds 整理文档
        // (its description names the API) and 修复崩溃.
        function fixture() {
            return {
                id: "board", name: "我的看板",
                columns: [
                    { id: "todo", name: "待办", order: 0 },
                    { id: "doing", name: "进行中", order: 1, backgroundColor: 0xFFE3F2FD }
                ],
                tasks: [
                    task("A", "todo", 0, { title: "写周报", labelIds: ["l1", "l2"] }),
                    task("B", "todo", 1, { title: "Login page", priority: 2 }),
                    task("Old", "todo", 2, { title: "旧任务", isArchived: true,
                        archivedAt: "2025-03-05T10:00:00.000", archivedFromColumnId: "todo" }),
                    task("X", "doing", 0, { title: "整理文档", description: "补全 API 说明" }),
                    task("Y", "doing", 1, { title: "修复崩溃", labelIds: ["l1"] })
                ],
                labels: [
                    { id: "l1", name: "功能", colorValue: 0xFF3B82F6 },
                    { id: "l2", name: "Bug", colorValue: 0xFFEF4444 }
                ],
                createdAt: "2025-03-01T08:00:00.000"
            }
        }

        function stored() {
            return JSON.parse(Harness.readDataFile("kanban.json"))
        }

        function column(index) {
            return findChild(screen, "column" + index)
        }

        function cardOf(columnIndex, row) {
            return findChild(findChild(column(columnIndex), "taskList").itemAtIndex(row),
                             "taskCard")
        }

        function popup(objectName) {
            return findChild(screen, objectName)
        }

        function opened(objectName) {
            tryVerify(() => popup(objectName) !== null && popup(objectName).opened)
            return popup(objectName)
        }

        function confirm(objectName) {
            mouseClick(findChild(opened(objectName), "dialogConfirmButton"))
            tryVerify(() => popup(objectName) === null || !popup(objectName).visible)
        }

        // The page's message once it shows `text`.
        function messageSaying(text) {
            tryVerify(() => popup("undoMessage") !== null && popup("undoMessage").opened)
            const message = popup("undoMessage")
            compare(message.text, text)
            return message
        }

        function undoButton() {
            const button = findChild(popup("undoMessage"), "messageActionButton")
            compare(button.text, "撤销")
            return button
        }

        function opacities() {
            return [cardOf(0, 0).opacity, cardOf(0, 1).opacity, cardOf(1, 0).opacity,
                    cardOf(1, 1).opacity]
        }

        name: "KanbanUndo"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            Harness.setNow("2025-03-07T09:00:00")
            verify(Harness.writeDataFile("kanban.json", JSON.stringify(fixture())))
            KanbanProvider.loadBoard()
            before = stored()
            screen = createTemporaryObject(screenComponent, root)
            backSpy.target = screen
            backSpy.clear()
            waitForRendering(screen)
        }

        function test_deleteTaskThenUndo() {
            mouseClick(cardOf(0, 0), 150, 40)
            mouseClick(findChild(opened("taskDialog"), "deleteTaskButton"))
            confirm("deleteTaskDialog")
            tryCompare(popup("taskDialog"), "visible", false)
            const message = messageSaying("已删除「写周报」")
            verify(stored().tasks.every(t => t.id !== "A"))

            mouseClick(undoButton())
            compare(stored(), before)
            tryVerify(() => findChild(cardOf(0, 0), "taskTitle").text === "写周报")
            tryCompare(message, "opened", false)
        }

        function test_deleteColumnThenCtrlZ() {
            mouseClick(findChild(column(0), "columnMenuButton"))
            tryCompare(findChild(column(0), "columnMenu"), "opened", true)
            mouseClick(findChild(findChild(column(0), "columnMenu"), "deleteColumnItem"))
            confirm("deleteColumnDialog")
            messageSaying("已删除分组「待办」")
            compare(stored().columns.length, 1)
            compare(stored().tasks.length, 2, "the column took its open and archived tasks")

            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(stored(), before)
            tryVerify(() => {
                const name = column(0) ? findChild(column(0), "columnName") : null
                return name !== null && name.text === "待办" && column(1) !== null
            })
        }

        // Ctrl+Z reaches past the open panel, which the message draws above.
        function test_panelDeletionsUndoWhileThePanelIsOpen() {
            screen.showLabelManager()
            const manager = opened("labelManager")
            mouseClick(findChild(findChild(manager.contentItem, "labelTile1"),
                                 "deleteLabelButton"))
            confirm("deleteLabelDialog")
            messageSaying("已删除标签「Bug」")
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(stored(), before)
            verify(manager.opened)
            manager.close()

            screen.showArchivePanel()
            const archive = opened("archivePanel")
            mouseClick(findChild(findChild(archive.contentItem, "archivedCard0"),
                                 "deleteArchivedButton"))
            confirm("deleteArchivedDialog")
            messageSaying("已删除「旧任务」")
            mouseClick(undoButton())
            compare(stored(), before)

            mouseClick(findChild(archive.contentItem, "clearArchiveButton"))
            confirm("clearArchiveDialog")
            messageSaying("已清空归档")
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(stored(), before)
            compare(findChild(archive.contentItem, "archiveCount").text, "1")
        }

        // Only the latest message is undone: the archive offered before a deletion stays.
        function test_aNewMessageReplacesTheOld() {
            const card = cardOf(0, 1)
            mouseMove(card, 100, 20)
            tryCompare(findChild(card, "archiveTaskButton"), "visible", true)
            mouseClick(findChild(card, "archiveTaskButton"))
            messageSaying("已归档 \"Login page\"")

            screen.showEditTaskDialog("doing", "Y")
            mouseClick(findChild(opened("taskDialog"), "deleteTaskButton"))
            confirm("deleteTaskDialog")
            messageSaying("已删除「修复崩溃」")
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            verify(stored().tasks.some(t => t.id === "Y"))
            verify(stored().tasks.find(t => t.id === "B").isArchived)

            // Once the undo is used, Ctrl+Z has nothing more to take back.
            const afterUndo = stored()
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(stored(), afterUndo)
        }

        function test_filterDimsTheCardsThatDoNotMatch() {
            const field = findChild(screen, "filterField")
            verify(!field.visible)
            keyClick(Qt.Key_F, Qt.ControlModifier)
            tryVerify(() => field.visible && field.activeFocus)
            verify(!findChild(screen, "kanbanTitle").visible, "the field takes the title's place")

            const dim = Theme.kanbanDimmedCardOpacity
            compare(opacities(), [1, 1, 1, 1])
            for (const key of "bug")
                keyClick(key)
            compare(opacities(), [1, dim, dim, dim], "a label's name")
            field.text = "ＬＯＧＩＮ"
            compare(opacities(), [dim, 1, dim, dim], "full-width capitals")
            field.text = "api"
            compare(opacities(), [dim, dim, 1, dim], "the description")
            field.text = "功能"
            compare(opacities(), [1, dim, dim, 1])
            mouseMove(root, root.width - 10, root.height - 30)
            waitForRendering(screen)
            grabImage(screen).save(Harness.artifactPath("kanban_filter.png"))

            // Esc closes the filter, not the page; the next one leaves.
            keyClick(Qt.Key_Escape)
            verify(!field.visible)
            verify(!field.activeFocus, "the page's next Esc goes past the closed field")
            compare(field.text, "")
            compare(opacities(), [1, 1, 1, 1])
            compare(backSpy.count, 0)
        }

        // Tab follows the top bar, then the first column's buttons and its cards; Enter on a
        // card opens it.
        function test_tabReachesTheCardsInReadingOrder() {
            findChild(screen, "backButton").forceActiveFocus(Qt.TabFocusReason)
            const reached = []
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab)
                reached.push(root.Window.activeFocusItem.objectName)
            }
            compare(reached, ["filterButton", "archiveButton", "backgroundButton", "labelsButton",
                              "addColumnButton", "addTaskButton", "columnMenuButton",
                              "cardKeys"])
            const keys = root.Window.activeFocusItem
            compare(keys.Accessible.name, "写周报")
            // The primary line with a white one inside it, so the ring shows on any card colour.
            const ring = findChild(keys, "focusRing")
            verify(ring.visible)
            compare(ring.border.width, 2)
            verify(Qt.colorEqual(ring.border.color, Theme.primary))
            const inner = findChild(ring, "focusRingInner")
            verify(inner.visible && inner.border.width >= 1)
            verify(Qt.colorEqual(inner.border.color, "#FFFFFF"))

            keyClick(Qt.Key_Return)
            const dialog = opened("taskDialog")
            compare(findChild(dialog, "taskDialogTitle").text, "编辑任务")
            compare(findChild(dialog, "taskTitleField").text, "写周报")
        }

        // The controls that Tab reaches from `from`, or from where the focus is.
        function tabStops(from, count) {
            if (from)
                from.forceActiveFocus(Qt.TabFocusReason)
            const reached = []
            for (let i = 0; i < count; ++i) {
                keyClick(Qt.Key_Tab)
                reached.push(root.Window.activeFocusItem.objectName)
            }
            return reached
        }

        // In the task dialog Tab goes from its title bar through the form and round again, past
        // the description, which would otherwise take the tab; a panel keeps Tab to itself.
        function test_tabStaysInOrderInDialogsAndPanels() {
            screen.showEditTaskDialog("todo", "A")
            const dialog = opened("taskDialog")
            compare(tabStops(findChild(dialog, "deleteTaskButton"), 6),
                    ["closeTaskDialogButton", "taskTitleField", "taskDescriptionField",
                     "priorityChoice0", "priorityChoice1", "priorityChoice2"])
            compare(tabStops(findChild(dialog, "cancelTaskButton"), 2),
                    ["saveTaskButton", "deleteTaskButton"])
            keyClick(Qt.Key_Space)
            opened("deleteTaskDialog").close()

            dialog.close()
            screen.showLabelManager()
            const manager = opened("labelManager")
            compare(tabStops(null, 6), ["addLabelButton", "editLabelButton", "deleteLabelButton",
                                        "editLabelButton", "deleteLabelButton", "addLabelButton"])
        }
    }
}

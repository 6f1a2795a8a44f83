import QtQuick
import QtQuick.Controls
import QtTest
import Orvella
import OrvellaTest

Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: screenComponent

        KanbanScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        id: test

        property var screen

        function task(id, columnId, order, extra) {
            return Object.assign({
                id: id, columnId: columnId, title: id, description: "", priority: 1,
                labelIds: [], order: order, createdAt: "2025-03-01T08:30:00.000",
                updatedAt: "2025-03-01T08:30:00.000", isArchived: false
            }, extra || {})
        }

        // A in 待办 carries two labels, a dark colour and a due date tomorrow; two tasks are
        // archived, one this morning and one two days ago.
        function fixture() {
            return {
                id: "board", name: "我的看板",
                columns: [
                    { id: "todo", name: "待办", order: 0 },
                    { id: "doing", name: "进行中", order: 1 },
                    { id: "done", name: "已完成", order: 2 }
                ],
                tasks: [
                    task("A", "todo", 0, { title: "写周报", description: "汇总本周进展",
                        priority: 2, labelIds: ["l1", "gone", "l2"], backgroundColor: 0xFF78909C,
                        dueDate: "2025-03-08T00:00:00.000" }),
                    task("B", "todo", 1),
                    task("X", "doing", 0),
                    task("Old", "doing", 1, { isArchived: true, labelIds: ["l1"],
                        archivedAt: "2025-03-05T10:00:00.000", archivedFromColumnId: "doing" }),
                    task("New", "todo", 2, { isArchived: true,
                        archivedAt: "2025-03-07T09:00:00.000", archivedFromColumnId: "todo" })
                ],
                labels: [
                    { id: "l1", name: "功能", colorValue: 0xFF3B82F6 },
                    { id: "l2", name: "Bug", colorValue: 0xFFEF4444 },
                    { id: "l3", name: "优化", colorValue: 0xFF10B981 }
                ],
                createdAt: "2025-03-01T08:00:00.000"
            }
        }

        function openBoard(board) {
            verify(Harness.writeDataFile("kanban.json", JSON.stringify(board)))
            KanbanProvider.loadBoard()
            screen = createTemporaryObject(screenComponent, root)
            waitForRendering(screen)
        }

        function stored() {
            return JSON.parse(Harness.readDataFile("kanban.json"))
        }

        function storedTask(id) {
            return stored().tasks.find(t => t.id === id)
        }

        function column(index) {
            return findChild(screen, "column" + index)
        }

        function slotOf(columnIndex, row) {
            return findChild(column(columnIndex), "taskList").itemAtIndex(row)
        }

        function cardOf(columnIndex, row) {
            return findChild(slotOf(columnIndex, row), "taskCard")
        }

        function popup(objectName) {
            return findChild(screen, objectName)
        }

        function opened(objectName) {
            tryVerify(() => popup(objectName) !== null && popup(objectName).opened)
            return popup(objectName)
        }

        // Dialogs are destroyed once they have closed; the task dialog stays, hidden.
        function waitUntilGone(objectName) {
            tryVerify(() => popup(objectName) === null || !popup(objectName).visible)
        }

        function message() {
            return findChild(screen, "undoMessage")
        }

        function chipTexts(item) {
            const texts = []
            const collect = (node) => {
                for (let i = 0; i < node.children.length; ++i) {
                    const child = node.children[i]
                    if (child.objectName === "labelText" && child.visible)
                        texts.push(child.text)
                    collect(child)
                }
            }
            collect(item)
            return texts
        }

        function press(item, x, y) {
            const at = item.mapToItem(root, x, y)
            mousePress(root, at.x, at.y)
            return at
        }

        function moveInSteps(from, toX, toY) {
            const steps = Math.max(2, Math.ceil(Math.max(Math.abs(toX - from.x),
                                                         Math.abs(toY - from.y)) / 12))
            for (let i = 1; i <= steps; ++i) {
                mouseMove(root, from.x + (toX - from.x) * i / steps,
                          from.y + (toY - from.y) * i / steps, -1, Qt.LeftButton)
                wait(0)
            }
            return Qt.point(toX, toY)
        }

        function release(at) {
            mouseRelease(root, at.x, at.y, Qt.LeftButton)
            wait(0)
            waitForRendering(screen)
        }

        // Drags the panel's grab bar by `dy` pixels with real mouse events and returns where
        // the pointer stands, still pressed.
        function dragGrabBar(sheet, dy) {
            const bar = findChild(sheet.contentItem, "grabBar")
            const from = press(bar, bar.width / 2 + 100, bar.height / 2)
            return moveInSteps(from, from.x, from.y + dy)
        }

        function scrollToEnd(dialog) {
            const scroller = findChild(dialog, "taskDialogScroller")
            waitForRendering(scroller)
            scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
            waitForRendering(scroller)
        }

        name: "KanbanTasks"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            Harness.setNow("2025-03-07T09:00:00")
            openBoard(fixture())
        }

        function test_cardShowsItsTask() {
            const card = cardOf(0, 0)
            compare(chipTexts(card), ["功能", "Bug"])
            verify(Qt.colorEqual(findChild(card, "taskTitle").color, "#FFFFFF"))
            compare(findChild(card, "dueText").text, "明天")
            verify(Qt.colorEqual(findChild(card, "dueText").color, "#F59E0B"))
            compare(findChild(card, "priorityText").text, "高")
            verify(Qt.colorEqual(findChild(card, "priorityText").color, "#FFFFFF"))
            compare(findChild(cardOf(0, 1), "dueChip"), null)
        }

        // The card keeps every field but its place while it travels to another column.
        function test_dragCarriesTheWholeTask() {
            const before = storedTask("A")
            const from = press(cardOf(0, 0), 150, 30)
            const target = slotOf(1, 0).mapToItem(root, 150, slotOf(1, 0).height - 6)
            const at = moveInSteps(from, target.x, target.y)
            tryCompare(findChild(screen, "boardDrag"), "taskGap", 1)
            const copy = findChild(screen, "taskDragCopy").card
            verify(copy.draggingLook)
            compare(chipTexts(copy), ["功能", "Bug"])
            compare(findChild(copy, "copyTaskButton"), null)
            compare(findChild(copy, "archiveTaskButton"), null)
            compare(slotOf(0, 0).height, 4, "the original row keeps only its gap")
            release(at)

            const after = storedTask("A")
            compare(after.columnId, "doing")
            compare(stored().tasks.filter(t => t.columnId === "doing" && !t.isArchived)
                    .sort((a, b) => a.order - b.order).map(t => t.id), ["X", "A"])
            for (const key of Object.keys(before)) {
                if (key !== "order" && key !== "updatedAt" && key !== "columnId")
                    compare(after[key], before[key], key)
            }
            compare(Object.keys(after).sort(), Object.keys(before).sort())
        }

        function test_hoverShowsAndHidesTheButtons() {
            const card = cardOf(0, 1)
            compare(findChild(card, "copyTaskButton"), null)
            verify(findChild(card, "dragIcon").visible)
            mouseMove(card, 100, 20)
            tryVerify(() => findChild(card, "copyTaskButton") !== null)
            verify(findChild(card, "copyTaskButton").visible)
            verify(findChild(card, "archiveTaskButton").visible)
            compare(card.border.width, 2)
            mouseMove(root, 5, 790)
            tryVerify(() => findChild(card, "copyTaskButton") === null)
            compare(card.border.width, 1)
        }

        function test_createFocusesRefusesBlankAndAddsOnTop() {
            mouseClick(findChild(column(0), "addTaskButton"))
            const dialog = opened("taskDialog")
            compare(findChild(dialog, "taskDialogTitle").text, "添加任务")
            compare(findChild(dialog, "saveTaskButton").text, "添加")
            verify(!findChild(dialog, "deleteTaskButton").visible)
            const title = findChild(dialog, "taskTitleField")
            tryVerify(() => title.activeFocus)

            title.text = "   "
            mouseClick(findChild(dialog, "saveTaskButton"))
            tryCompare(message(), "opened", true)
            compare(message().text, "请输入任务标题")
            verify(dialog.visible)

            title.text = " 新任务 "
            const description = findChild(dialog, "taskDescriptionField")
            description.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_B)
            compare(description.text, "a\nb")
            scrollToEnd(dialog)
            mouseClick(findChild(dialog, "taskColorModeButton"))
            scrollToEnd(dialog)
            const red = findChild(findChild(dialog, "redSlider"), "slider")
            mousePress(red, red.width / 2, red.height / 2)
            mouseMove(red, red.width * 0.75, red.height / 2, -1, Qt.LeftButton)
            mouseMove(red, red.width + 20, red.height / 2, -1, Qt.LeftButton)
            mouseRelease(red, red.width + 20, red.height / 2, Qt.LeftButton)
            compare(findChild(findChild(dialog, "redSlider"), "sliderText").text, "红色: 255")
            mouseClick(findChild(dialog, "saveTaskButton"))
            waitUntilGone("taskDialog")

            const added = stored().tasks.find(t => t.title === "新任务")
            compare(added.columnId, "todo")
            compare(added.order, 0)
            compare(added.description, "a\nb")
            compare(added.backgroundColor, 0xFFFF8080)
            compare(storedTask("A").order, 1)
        }

        function test_editClearsTheColourAndDueDate() {
            mouseClick(cardOf(0, 0), 150, 40)
            const dialog = opened("taskDialog")
            compare(findChild(dialog, "taskDialogTitle").text, "编辑任务")
            compare(findChild(dialog, "saveTaskButton").text, "保存")
            verify(findChild(dialog, "deleteTaskButton").visible)
            verify(!findChild(dialog, "taskTitleField").activeFocus)
            compare(findChild(dialog, "taskTitleField").text, "写周报")
            compare(findChild(dialog, "dueDateText").text, "2025/03/08")
            const chosen = findChild(dialog.contentItem, "labelChoice0")
            verify(chosen.Accessible.checked)
            compare(String(findChild(chosen, "labelChoiceText").color), "#de000000",
                    "near-black on the pale tint")

            mouseClick(findChild(dialog, "clearDueDateButton"))
            compare(findChild(dialog, "dueDateText").text, "无截止时间")
            verify(!findChild(dialog, "clearDueDateButton").visible)
            mouseClick(findChild(dialog.contentItem, "labelChoice2"))
            mouseClick(findChild(dialog, "priorityChoice1"))
            scrollToEnd(dialog)
            verify(findChild(dialog.contentItem, "swatch18").marked)
            mouseClick(findChild(dialog.contentItem, "swatch0"))
            mouseClick(findChild(dialog, "saveTaskButton"))
            waitUntilGone("taskDialog")

            const edited = storedTask("A")
            verify(!("backgroundColor" in edited))
            verify(!("dueDate" in edited))
            compare(edited.labelIds, ["l1", "gone", "l2", "l3"])
            compare(edited.priority, 1)
            compare(edited.order, 0)
            compare(edited.createdAt, "2025-03-01T08:30:00.000")
        }

        // The dialog opens again on new contents after an edit was left without saving.
        function test_dialogStartsAfreshEachTime() {
            mouseClick(cardOf(0, 0), 150, 40)
            let dialog = opened("taskDialog")
            mouseClick(findChild(dialog, "clearDueDateButton"))
            mouseClick(findChild(dialog, "closeTaskDialogButton"))
            waitUntilGone("taskDialog")
            compare(storedTask("A").dueDate, "2025-03-08T00:00:00.000")

            mouseClick(findChild(column(1), "addTaskButton"))
            dialog = opened("taskDialog")
            compare(findChild(dialog, "taskDialogTitle").text, "添加任务")
            compare(findChild(dialog, "taskTitleField").text, "")
            compare(findChild(dialog, "dueDateText").text, "无截止时间")
            verify(!findChild(dialog.contentItem, "labelChoice0").Accessible.checked)
            verify(findChild(dialog, "priorityChoice1").selected)
        }

        function test_copyLeavesTheSourceAlone() {
            const before = storedTask("A")
            const card = cardOf(0, 0)
            mouseMove(card, 100, 20)
            const copyButton = findChild(card, "copyTaskButton")
            tryCompare(copyButton, "visible", true)
            // The row of buttons lays itself out again once they show.
            waitForRendering(card)
            mouseClick(copyButton)
            const dialog = opened("taskDialog")
            compare(findChild(dialog, "taskDialogTitle").text, "添加任务")
            compare(findChild(dialog, "taskTitleField").text, "写周报")
            tryVerify(() => findChild(dialog, "taskTitleField").activeFocus)
            mouseClick(findChild(dialog, "saveTaskButton"))
            waitUntilGone("taskDialog")

            // Only its place moves, as under every task added on top.
            const after = storedTask("A")
            for (const key of Object.keys(before)) {
                if (key !== "order" && key !== "updatedAt")
                    compare(after[key], before[key], key)
            }
            const copies = stored().tasks.filter(t => t.title === "写周报" && t.id !== "A")
            compare(copies.length, 1)
            compare(copies[0].labelIds, ["l1", "gone", "l2"])
            compare(copies[0].backgroundColor, 0xFF78909C)
            compare(copies[0].dueDate, "2025-03-08T00:00:00.000")
            compare(copies[0].order, 0)
        }

        function test_deleteClosesBothDialogs() {
            mouseClick(cardOf(0, 0), 150, 40)
            const dialog = opened("taskDialog")
            mouseClick(findChild(dialog, "deleteTaskButton"))
            const confirm = opened("deleteTaskDialog")
            compare(confirm.title, "删除任务")
            compare(findChild(confirm.contentItem, "dialogLine0").text, "确定要删除这个任务吗？")
            mouseClick(findChild(confirm, "dialogConfirmButton"))
            waitUntilGone("deleteTaskDialog")
            waitUntilGone("taskDialog")
            compare(storedTask("A"), undefined)
        }

        function test_labelPanelResizesAndChangesTheCards() {
            mouseClick(findChild(screen, "labelsButton"))
            const sheet = opened("labelManager")
            const available = sheet.parent.height
            compare(sheet.height, available * 0.6)

            release(dragGrabBar(sheet, -600))
            compare(sheet.height, available * 0.9)
            release(dragGrabBar(sheet, available * 0.5))
            compare(sheet.height, available * 0.4)
            verify(sheet.opened)

            mouseClick(findChild(findChild(sheet.contentItem, "labelTile0"), "editLabelButton"))
            const editor = opened("labelEditDialog")
            compare(editor.title, "编辑标签")
            const name = findChild(editor, "labelNameField")
            tryVerify(() => name.activeFocus)
            compare(name.text, "功能")
            name.text = "特性"
            mouseClick(findChild(editor, "saveLabelButton"))
            waitUntilGone("labelEditDialog")
            compare(chipTexts(cardOf(0, 0)), ["特性", "Bug"])

            mouseClick(findChild(findChild(sheet.contentItem, "labelTile1"), "deleteLabelButton"))
            const confirm = opened("deleteLabelDialog")
            compare(findChild(confirm.contentItem, "dialogLine0").text,
                    "确定要删除\"Bug\"标签吗？该标签将从所有任务中移除。")
            mouseClick(findChild(confirm, "dialogConfirmButton"))
            waitUntilGone("deleteLabelDialog")
            compare(chipTexts(cardOf(0, 0)), ["特性"])

            const below = dragGrabBar(sheet, 100)
            compare(sheet.height, available * 0.4, "held at the lowest height")
            release(below)
            waitUntilGone("labelManager")
        }

        function test_newLabelRefusesABlankName() {
            mouseClick(findChild(screen, "labelsButton"))
            const sheet = opened("labelManager")
            mouseClick(findChild(sheet.contentItem, "addLabelButton"))
            const editor = opened("labelEditDialog")
            compare(editor.title, "添加标签")
            verify(findChild(editor.contentItem, "swatch0").marked)
            mouseClick(findChild(editor, "saveLabelButton"))
            tryCompare(message(), "opened", true)
            compare(message().text, "请输入标签名称")
            findChild(editor, "labelNameField").text = "文档"
            mouseClick(findChild(editor.contentItem, "swatch29"))
            mouseClick(findChild(editor, "saveLabelButton"))
            waitUntilGone("labelEditDialog")
            const added = stored().labels[3]
            compare(added.name, "文档")
            compare(added.colorValue, 0xFF7C2D12)
        }

        function test_archivePanel() {
            mouseClick(findChild(screen, "archiveButton"))
            const sheet = opened("archivePanel")
            const available = sheet.parent.height
            compare(sheet.height, available * 0.9)
            release(dragGrabBar(sheet, -300))
            compare(sheet.height, available * 0.95)
            release(dragGrabBar(sheet, available * 0.45))
            compare(sheet.height, available * 0.5)

            const content = sheet.contentItem
            compare(findChild(content, "archiveCount").text, "2")
            const newest = findChild(content, "archivedCard0")
            compare(findChild(newest, "archivedTitle").text, "New")
            compare(findChild(findChild(newest, "archivedAtChip"), "chipText").text,
                    "归档于: 今天 09:00")
            compare(findChild(findChild(newest, "columnChip"), "chipText").text, "原分组: 待办")
            const older = findChild(content, "archivedCard1")
            compare(findChild(findChild(older, "archivedAtChip"), "chipText").text, "归档于: 2天前")
            compare(chipTexts(older), ["功能"])

            mouseClick(findChild(newest, "restoreButton"))
            tryCompare(message(), "opened", true)
            compare(message().text, "已恢复 \"New\"")
            verify(message().z > sheet.z)
            compare(stored().tasks.filter(t => t.columnId === "todo" && !t.isArchived)
                    .sort((a, b) => a.order - b.order).map(t => t.id), ["A", "B", "New"])
            compare(findChild(content, "archiveCount").text, "1")

            mouseClick(findChild(content, "clearArchiveButton"))
            const confirm = opened("clearArchiveDialog")
            compare(findChild(confirm.contentItem, "dialogLine0").text,
                    "确定要永久删除所有已归档的任务吗？此操作无法撤销。")
            mouseClick(findChild(confirm, "dialogConfirmButton"))
            waitUntilGone("clearArchiveDialog")
            compare(findChild(content, "archiveCount").text, "0")
            verify(findChild(content, "archiveEmpty").visible)
            verify(!findChild(content, "clearArchiveButton").visible)
            verify(sheet.opened)
            compare(stored().tasks.filter(t => t.isArchived).length, 0)
        }

        // A title pasted from a blob, a megabyte without a space: the card lays out its first
        // part, the dialog opens at once with the first part in its field and says so, and the
        // stored title stays whole while nothing is saved.
        function test_megabyteTitleOpensItsDialog() {
            const board = fixture()
            const blob = "x".repeat(1 << 20)
            board.tasks[0].title = blob
            // The board on screen reads the new file, as it follows every change of the store.
            verify(Harness.writeDataFile("kanban.json", JSON.stringify(board)))
            KanbanProvider.loadBoard()
            waitForRendering(screen)
            const shown = findChild(cardOf(0, 0), "taskTitle").text
            compare(shown.length, 2000)
            compare(shown.slice(-1), "…")

            mouseClick(cardOf(0, 0), 150, 40)
            const dialog = opened("taskDialog")
            compare(findChild(dialog, "taskTitleField").text, blob.slice(0, 500))
            verify(findChild(dialog, "taskTitleCutNotice").visible)
            mouseClick(findChild(dialog, "closeTaskDialogButton"))
            waitUntilGone("taskDialog")
            compare(storedTask("A").title.length, blob.length)

            // Another task's dialog starts without the notice.
            mouseClick(cardOf(0, 1), 150, 40)
            verify(!findChild(opened("taskDialog"), "taskTitleCutNotice").visible)
        }

        function test_deleteOneArchivedTask() {
            mouseClick(findChild(screen, "archiveButton"))
            const sheet = opened("archivePanel")
            mouseClick(findChild(findChild(sheet.contentItem, "archivedCard1"),
                                 "deleteArchivedButton"))
            const confirm = opened("deleteArchivedDialog")
            compare(findChild(confirm.contentItem, "dialogLine0").text,
                    "确定要永久删除 \"Old\" 吗？此操作无法撤销。")
            mouseClick(findChild(confirm, "dialogConfirmButton"))
            waitUntilGone("deleteArchivedDialog")
            compare(storedTask("Old"), undefined)
            verify(sheet.opened)

            // A tap above the panel closes it.
            mouseClick(root, root.width / 2, 20)
            waitUntilGone("archivePanel")
        }
    }
}

import QtQuick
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

        // Columns 待办 (no colour), 进行中 (dark grey), 已完成 (near white) and 空 (empty).
        // 进行中 also holds an archived task.
        function task(id, columnId, order, extra) {
            return Object.assign({
                id: id, columnId: columnId, title: id, description: "", priority: 1,
                labelIds: [], order: order, createdAt: "2025-03-01T08:30:00.000",
                updatedAt: "2025-03-01T08:30:00.000", isArchived: false
            }, extra || {})
        }

        function fixture() {
            return {
                id: "board", name: "我的看板",
                columns: [
                    { id: "todo", name: "待办", order: 0 },
                    { id: "doing", name: "进行中", order: 1, backgroundColor: 0xFF78909C },
                    { id: "done", name: "已完成", order: 2, backgroundColor: 0xFFF8F9FA },
                    { id: "empty", name: "空", order: 3 }
                ],
                tasks: [
                    task("A", "todo", 0), task("B", "todo", 1), task("C", "todo", 2),
                    task("X", "doing", 0), task("Y", "doing", 1),
                    task("Z", "doing", 2, { isArchived: true,
                        archivedAt: "2025-03-02T10:00:00.000", archivedFromColumnId: "doing" }),
                    task("D", "done", 0)
                ],
                labels: [],
                createdAt: "2025-03-01T08:00:00.000"
            }
        }

        function openBoard(board, width) {
            root.width = width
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

        function titlesIn(columnId) {
            return stored().tasks.filter(t => t.columnId === columnId && !t.isArchived)
                                 .sort((a, b) => a.order - b.order).map(t => t.title)
        }

        // Dialogs are destroyed once they have closed.
        function waitUntilGone(objectName) {
            tryVerify(() => findChild(screen, objectName) === null)
        }

        function dragState() {
            return findChild(screen, "boardDrag")
        }

        // A real press, moves in steps of at most 12 pixels, in scene coordinates from here.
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

        name: "KanbanBoard"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            Harness.setNow("2025-03-07T09:00:00")
            openBoard(fixture(), 1280)
        }

        // A card dropped between two cards of another column lands there; its old column
        // closes the gap from 0.
        function test_cardDroppedBetweenCardsOfAnotherColumn() {
            const from = press(slotOf(0, 0), 150, 40)
            const y = slotOf(1, 1)
            const target = y.mapToItem(root, 150, 2)
            const at = moveInSteps(from, target.x, target.y)
            tryCompare(findChild(column(1), "taskGap1"), "height", 40)
            compare(findChild(column(0), "taskList").itemAtIndex(0).height, 4,
                    "the dragged card's row stays collapsed")
            verify(findChild(screen, "taskDragCopy").card.draggingLook)
            release(at)

            compare(titlesIn("doing"), ["X", "A", "Y"])
            compare(storedTask("A").columnId, "doing")
            compare(storedTask("B").order, 0)
            compare(storedTask("C").order, 1)
            tryCompare(findChild(column(1), "taskGap1"), "height", 4)
        }

        function test_dropOnTheAdjacentGapWritesNothing() {
            const before = Harness.readDataFile("kanban.json")
            const from = press(slotOf(0, 1), 150, 40)
            // Once the drag has begun, the dragged card's row has collapsed and the card
            // below it moved up.
            let at = moveInSteps(from, from.x + 20, from.y)
            tryVerify(() => slotOf(0, 1).height === 4 && slotOf(0, 2)
                      && slotOf(0, 2).y === slotOf(0, 1).y + 4)
            const below = slotOf(0, 2).mapToItem(root, 150, 2)
            at = moveInSteps(at, below.x, below.y)
            tryCompare(dragState(), "taskGap", 2)
            compare(findChild(column(0), "taskGap2").height, 4, "the gap after the card stays dark")
            const above = slotOf(0, 0).mapToItem(root, 150, slotOf(0, 0).height - 2)
            at = moveInSteps(at, above.x, above.y)
            tryCompare(dragState(), "taskGap", 1)
            compare(findChild(column(0), "taskGap1").height, 4, "the gap before the card stays dark")
            release(at)
            compare(Harness.readDataFile("kanban.json"), before)
        }

        // The two gaps beside a dragged column stay dark; the next one lights up.
        function test_columnGapsBesideTheDraggedColumnStayDark() {
            const before = Harness.readDataFile("kanban.json")
            let at = press(findChild(column(1), "columnDragHandle"), 12, 16)
            const gapAt = (k) => findChild(screen, "columnGap" + k).mapToItem(root, 6, 100)
            for (const k of [1, 2]) {
                at = moveInSteps(at, gapAt(k).x, at.y)
                tryCompare(dragState(), "columnGap", k)
                compare(findChild(screen, "columnGap" + k).width, 12)
            }
            at = moveInSteps(at, gapAt(3).x, at.y)
            tryCompare(dragState(), "columnGap", 3)
            tryCompare(findChild(screen, "columnGap3"), "width", 80)
            at = moveInSteps(at, gapAt(2).x, at.y)
            tryCompare(dragState(), "columnGap", 2)
            release(at)
            compare(Harness.readDataFile("kanban.json"), before)
        }

        // The gap after the last column keeps its width under the pointer, so it stays
        // hovered however the pointer moves within it.
        // Esc (the window hands it to the page first) cancels a card's or a column's drag over a
        // gap that would move it: the item is back in its place, the release writes nothing,
        // and only the next Esc is left to leave the board.
        function test_escapeCancelsADrag_data() {
            return [
                { tag: "card", card: true },
                { tag: "column", card: false }
            ]
        }

        function test_escapeCancelsADrag(data) {
            const before = Harness.readDataFile("kanban.json")
            let at
            if (data.card) {
                at = press(slotOf(0, 0), 150, 40)
                const target = slotOf(1, 1).mapToItem(root, 150, 2)
                at = moveInSteps(at, target.x, target.y)
                tryCompare(dragState(), "taskGap", 1)
                verify(findChild(screen, "taskDragCopy").visible)
            } else {
                at = press(findChild(column(0), "columnDragHandle"), 12, 16)
                // One gap at a time: a lit gap widens and moves the gaps after it.
                for (const k of [2, 3]) {
                    const target = findChild(screen, "columnGap" + k).mapToItem(root, 6, 100)
                    at = moveInSteps(at, target.x, at.y)
                    tryCompare(dragState(), "columnGap", k)
                }
                verify(findChild(screen, "columnDragPreview").item !== null)
            }

            verify(screen.takeEscape(), "Esc is taken by the drag")
            verify(!dragState().active)
            compare(slotOf(0, 0).height, 4 + findChild(slotOf(0, 0), "taskCard").height,
                    "the card's row is open again")
            if (data.card)
                verify(!findChild(screen, "taskDragCopy").visible)
            compare(findChild(column(0), "columnDragHandle").opacity, 1)
            verify(findChild(screen, "columnDragPreview").item === null)
            at = moveInSteps(at, at.x + 10, at.y)
            release(at)
            wait(20)
            compare(Harness.readDataFile("kanban.json"), before)
            verify(!screen.takeEscape(), "the next Esc leaves the board")
        }

        // A tooltip goes when its button is pressed and what it opens covers it, and none shows
        // on a button that a dragged column passes over.
        function test_tooltipsGoUnderDialogsAndDrags() {
            const archive = findChild(screen, "archiveButton")
            mouseMove(archive, archive.width / 2, archive.height / 2)
            tryVerify(() => archive.showsTip)
            mouseClick(archive)
            tryCompare(findChild(screen, "archivePanel"), "opened", true)
            verify(!archive.showsTip, "the tip hangs over the panel")
            findChild(screen, "archivePanel").close()

            let at = press(findChild(column(0), "columnDragHandle"), 12, 16)
            const add = findChild(column(1), "addTaskButton")
            const over = add.mapToItem(root, add.width / 2, add.height / 2)
            at = moveInSteps(at, over.x, over.y)
            verify(dragState().active)
            verify(!add.showsTip, "a tip shows during a drag")
            release(at)
        }

        // A dialog that opens over a hovered button without a press on it, as a key opens one,
        // also puts the button's tip away; the tip comes back once the dialog has gone.
        function test_tooltipGoesUnderADialogOpenedWithoutAPress_data() {
            return [
                { tag: "archive panel", button: "archiveButton", open: "showArchivePanel",
                  popup: "archivePanel" },
                { tag: "label manager", button: "labelsButton", open: "showLabelManager",
                  popup: "labelManager" },
                { tag: "background colours", button: "archiveButton",
                  open: "showBackgroundColorPicker", popup: "boardColorDialog" }
            ]
        }

        function test_tooltipGoesUnderADialogOpenedWithoutAPress(data) {
            const button = findChild(screen, data.button)
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(() => button.showsTip)
            screen[data.open]()
            const popup = findChild(screen, data.popup)
            tryCompare(popup, "opened", true)
            tryVerify(() => !button.showsTip, 1000, "the tip hangs over the dialog")
            popup.close()
            tryVerify(() => findChild(screen, data.popup) === null || !popup.visible)
            mouseMove(button, button.width / 2 + 1, button.height / 2)
            tryVerify(() => button.showsTip, 1000, "the tip is back once the dialog has gone")
        }

        function test_lastColumnGapStaysHovered() {
            const board = findChild(screen, "boardView")
            board.positionViewAtEnd()
            waitForRendering(screen)
            const handle = findChild(column(1), "columnDragHandle")
            let at = press(handle, 12, 16)
            const lastGap = findChild(screen, "columnGap4")
            const target = lastGap.mapToItem(root, 140, 100)
            at = moveInSteps(at, target.x, at.y)
            tryCompare(dragState(), "columnGap", 4)
            for (let i = 0; i < 10; ++i) {
                at = moveInSteps(at, at.x + (i % 2 ? -9 : 9), at.y)
                compare(dragState().columnGap, 4)
                compare(lastGap.width, 280)
            }
            compare(handle.opacity, 0)
            release(at)
            const orders = {}
            for (const c of stored().columns)
                orders[c.id] = c.order
            compare(orders, { todo: 0, doing: 3, done: 1, empty: 2 })
        }

        // At 400 pixels the row shows one column; holding a card at the right end scrolls
        // the row until the target column is under it, the card's own column long out of view.
        function test_narrowWindowDragReachesAFarColumn_data() {
            return [
                { tag: "from the first column", from: 0, task: "A", to: "done" },
                { tag: "from the second column", from: 1, task: "X", to: "far" }
            ]
        }

        function test_narrowWindowDragReachesAFarColumn(data) {
            const board = fixture()
            board.columns.push({ id: "near", name: "近", order: 4 }, { id: "far", name: "远", order: 5 })
            openBoard(board, 400)
            findChild(screen, "boardView").positionViewAtIndex(data.from, ListView.Beginning)
            waitForRendering(screen)
            const from = press(slotOf(data.from, 0), 150, 40)
            let at = moveInSteps(from, 390, from.y + 40)
            for (let i = 0; i < 300 && dragState().gapColumnId !== data.to; ++i) {
                screen.autoScrollStep()
                wait(0)
            }
            compare(dragState().gapColumnId, data.to)
            release(at)
            compare(storedTask(data.task).columnId, data.to)
        }

        // A card held at the bottom of its own long column scrolls the column until the
        // card's row is far out of view; the drag goes on and drops where the gap shows.
        function test_dragOutlivesItsRowScrollingAway() {
            const board = fixture()
            board.tasks = []
            for (let i = 0; i < 20; ++i)
                board.tasks.push(task("T" + i, "todo", i))
            openBoard(board, 1280)
            const list = findChild(column(0), "taskList")
            // Not the first row: a list keeps its current item, the first, in any case.
            const from = press(slotOf(0, 1), 150, 30)
            const bottom = list.mapToItem(root, 150, list.height - 10)
            const at = moveInSteps(from, bottom.x, bottom.y)
            const topRow = () => list.indexAt(150, list.contentY)
            for (let i = 0; i < 600 && topRow() < 8; ++i) {
                screen.autoScrollStep()
                wait(0)
            }
            verify(topRow() >= 8)
            verify(findChild(screen, "taskDragCopy").visible)
            tryVerify(() => dragState().taskGap > 2)
            const gap = dragState().taskGap
            release(at)
            const expected = []
            for (let i = 0; i < 20; ++i) {
                if (i !== 1)
                    expected.push("T" + i)
            }
            expected.splice(gap - 1, 0, "T1")
            compare(titlesIn("todo"), expected)
        }

        function test_addColumnTrimsAndRefusesBlanks() {
            mouseClick(findChild(screen, "addColumnButton"))
            const dialog = findChild(screen, "addColumnDialog")
            tryCompare(dialog, "opened", true)
            const field = findChild(dialog, "newColumnNameField")
            tryVerify(() => field.activeFocus)
            field.text = "  　 "
            keyClick(Qt.Key_Return)
            verify(dialog.visible)
            compare(stored().columns.length, 4)

            field.text = "  评审 "
            keyClick(Qt.Key_Return)
            waitUntilGone("addColumnDialog")
            const added = stored().columns[4]
            compare(added.name, "评审")
            compare(added.order, 4)
        }

        // At 400 pixels only the first column shows; the added one is scrolled into view.
        function test_addedColumnScrollsIntoView() {
            openBoard(fixture(), 400)
            mouseClick(findChild(screen, "addColumnButton"))
            const dialog = findChild(screen, "addColumnDialog")
            tryCompare(dialog, "opened", true)
            findChild(dialog, "newColumnNameField").text = "评审"
            mouseClick(findChild(dialog, "confirmAddColumnButton"))
            waitUntilGone("addColumnDialog")
            const board = findChild(screen, "boardView")
            tryVerify(() => column(4) !== null)
            const added = column(4)
            compare(findChild(added, "columnName").text, "评审")
            const left = added.mapToItem(board, 0, 0).x
            verify(left >= 0 && left + added.width <= board.width,
                   "the new column lies at " + left + " in a row " + board.width + " wide")
        }

        function test_backgroundColour() {
            mouseClick(findChild(screen, "backgroundButton"))
            let dialog = findChild(screen, "boardColorDialog")
            tryCompare(dialog, "opened", true)
            verify(findChild(dialog.contentItem, "swatch0").marked,
                   "no colour is the current one")
            compare(findChild(findChild(dialog.contentItem, "swatch0"), "noColorIcon").name,
                    "cancel", "a no-entry sign: a circle with one slash")
            mouseClick(findChild(dialog.contentItem, "swatch2"))
            waitUntilGone("boardColorDialog")
            compare(stored().backgroundColor, 0xFF991B1B)
            verify(Qt.colorEqual(findChild(screen, "boardBackground").color, "#991B1B"))

            mouseClick(findChild(screen, "backgroundButton"))
            dialog = findChild(screen, "boardColorDialog")
            tryCompare(dialog, "opened", true)
            verify(findChild(dialog.contentItem, "swatch2").marked)
            mouseClick(findChild(dialog.contentItem, "swatch0"))
            waitUntilGone("boardColorDialog")
            verify(!("backgroundColor" in stored()))
        }

        // The empty archive and the empty label list say so in the middle of their panel, at
        // the narrowest window, with nothing cut off.
        function test_emptyPanelsAreCentred_data() {
            return [
                { tag: "archive", open: "showArchivePanel", panel: "archivePanel",
                  empty: "archiveEmpty", texts: ["暂无归档任务", "归档的任务会显示在这里"] },
                { tag: "labels", open: "showLabelManager", panel: "labelManager",
                  empty: "noLabels", texts: ["暂无标签"] }
            ]
        }

        function test_emptyPanelsAreCentred(data) {
            const board = fixture()
            board.tasks = board.tasks.filter(t => !t.isArchived)
            openBoard(board, 400)
            screen[data.open]()
            const panel = findChild(screen, data.panel)
            tryCompare(panel, "opened", true)
            waitForRendering(screen)
            const empty = findChild(panel.contentItem, data.empty)
            verify(empty.visible)
            const texts = [findChild(empty, "emptyText"), findChild(empty, "emptyHint")]
            for (let i = 0; i < data.texts.length; ++i) {
                const label = texts[i]
                compare(label.text, data.texts[i])
                const left = label.mapToItem(root, (label.width - label.contentWidth) / 2, 0).x
                const right = left + label.contentWidth
                verify(left > 0 && right < root.width, "inside the window: " + left + "–" + right)
                fuzzyCompare((left + right) / 2, root.width / 2, 1.5)
            }
            grabImage(root).save(Harness.artifactPath("kanban_" + data.tag + "_empty.png"))
        }

        function luminance(c) {
            const linear = (v) => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
        }

        function contrast(a, b) {
            const la = luminance(a)
            const lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // A colour drawn with its alpha over an opaque one.
        function over(top, under) {
            return Qt.rgba(top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
                           top.b * top.a + under.b * (1 - top.a), 1)
        }

        // The scroll bar's thumb stands out from its track and the track from the board, on no
        // colour, on the darkest board colour and on a lighter one.
        function test_scrollBarShowsOnEveryBoardColour_data() {
            return [
                { tag: "no colour", color: undefined },
                { tag: "slate", color: 0xFF1E293B },
                { tag: "cyan", color: 0xFF155E75 }
            ]
        }

        function test_scrollBarShowsOnEveryBoardColour(data) {
            const board = fixture()
            if (data.color !== undefined)
                board.backgroundColor = data.color
            openBoard(board, 400)
            const page = findChild(screen, "boardBackground").color
            const track = over(findChild(screen, "boardScrollTrack").color, page)
            const thumb = over(findChild(screen, "boardScrollThumb").color, track)
            verify(findChild(screen, "boardScrollThumb").visible)
            verify(contrast(thumb, track) >= 3, "thumb on track " + contrast(thumb, track))
            verify(contrast(track, page) >= 1.15, "track on board " + contrast(track, page))
            if (data.tag === "slate")
                grabImage(root).save(Harness.artifactPath("kanban_dark_board.png"))
        }

        function test_emptyBoardReadsWhiteOnABoardColour() {
            const board = fixture()
            board.columns = []
            board.tasks = []
            board.backgroundColor = 0xFF1E293B
            openBoard(board, 400)
            const text = findChild(screen, "emptyBoardText")
            verify(text.visible)
            compare(text.text, "暂无分组")
            verify(Qt.colorEqual(text.color, "#FFFFFF"))
        }

        function test_columnLooks() {
            verify(Qt.colorEqual(findChild(column(1), "columnName").color, "#FFFFFF"))
            verify(Qt.colorEqual(findChild(column(2), "columnName").color, Theme.textOnSurface))
            compare(findChild(column(1), "taskCountBadge").text, "2")
            const emptyGap = findChild(column(3), "taskGap0")
            compare(emptyGap.height, 60)
            compare(findChild(emptyGap, "dropHint"), null)
        }

        // The empty column's one gap grows under a dragged card and asks for the drop.
        function test_cardDroppedIntoAnEmptyColumn() {
            const from = press(slotOf(2, 0), 150, 40)
            const emptyGap = findChild(column(3), "taskGap0")
            const target = emptyGap.mapToItem(root, 150, 30)
            const at = moveInSteps(from, target.x, target.y)
            tryCompare(emptyGap, "height", 120)
            const hint = findChild(emptyGap, "dropHint")
            verify(hint && hint.visible)
            compare(hint.text, "拖拽任务到此处")
            release(at)
            compare(titlesIn("empty"), ["D"])
            compare(storedTask("D").order, 0)
            compare(titlesIn("done"), [])
        }

        function openColumnMenuItem(columnIndex, itemName) {
            mouseClick(findChild(column(columnIndex), "columnMenuButton"))
            const menu = findChild(column(columnIndex), "columnMenu")
            tryCompare(menu, "opened", true)
            mouseClick(findChild(menu, itemName))
        }

        function test_editorSwitchesModesAndSaves() {
            openColumnMenuItem(1, "editColumnItem")
            const editor = findChild(screen, "columnEditDialog")
            tryCompare(editor, "opened", true)
            const field = findChild(editor, "columnNameField")
            tryVerify(() => field.activeFocus)
            compare(field.text, "进行中")
            verify(findChild(editor.contentItem, "paletteSwatches").visible)
            verify(findChild(editor.contentItem, "swatch18").marked)
            compare(findChild(editor, "previewText").text, "预览效果")

            compare(findChild(editor, "colorModeIcon").name, "eyedropper")
            mouseClick(findChild(editor, "colorModeButton"))
            compare(findChild(editor, "colorModeIcon").name, "palette")
            compare(findChild(editor, "hexText").text, "#FF78909C")
            compare(findChild(findChild(editor, "redSlider"), "sliderText").text, "红色: 120")
            verify(Qt.colorEqual(findChild(editor, "previewText").color, "#FFFFFF"))

            field.text = "   "
            mouseClick(findChild(editor, "saveColumnButton"))
            compare(findChild(screen, "undoMessage").text, "请输入分组名称")
            verify(editor.visible)

            field.text = " 处理中 "
            mouseClick(findChild(editor, "saveColumnButton"))
            waitUntilGone("columnEditDialog")
            const saved = stored().columns.find(c => c.id === "doing")
            compare(saved.name, "处理中")
            compare(saved.backgroundColor, 0xFF78909C)
        }

        function test_noColourSwatchRemovesTheColour() {
            openColumnMenuItem(1, "editColumnItem")
            const editor = findChild(screen, "columnEditDialog")
            tryCompare(editor, "opened", true)
            mouseClick(findChild(editor.contentItem, "swatch0"))
            verify(!findChild(editor, "colorPreview").visible)
            mouseClick(findChild(editor, "saveColumnButton"))
            waitUntilGone("columnEditDialog")
            verify(!("backgroundColor" in stored().columns.find(c => c.id === "doing")))
        }

        // Deleting asks with the count of every task that goes, the archived one included.
        function test_deleteColumnWithAnArchivedTask() {
            openColumnMenuItem(1, "deleteColumnItem")
            const dialog = findChild(screen, "deleteColumnDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "删除分组")
            compare(findChild(dialog.contentItem, "dialogLine0").text,
                    "确定要删除\"进行中\"分组吗？该分组下的 3 个任务也将被删除。")
            mouseClick(findChild(dialog, "dialogConfirmButton"))
            waitUntilGone("deleteColumnDialog")
            compare(stored().columns.map(c => c.id), ["todo", "done", "empty"])
            compare(stored().tasks.filter(t => t.columnId === "doing").length, 0)
        }

        function test_undoPutsTheArchivedCardBackInPlace() {
            const card = findChild(slotOf(0, 1), "taskCard")
            mouseMove(card, 100, 20)
            const archive = findChild(card, "archiveTaskButton")
            tryCompare(archive, "visible", true)
            mouseClick(archive)
            compare(titlesIn("todo"), ["A", "C"])
            const message = findChild(screen, "undoMessage")
            tryCompare(message, "opened", true)
            compare(message.text, "已归档 \"B\"")
            const undo = findChild(message, "messageActionButton")
            compare(undo.text, "撤销")
            mouseClick(undo)
            compare(titlesIn("todo"), ["A", "B", "C"])
            compare(storedTask("B").isArchived, false)
            verify(!("archivedAt" in storedTask("B")))
        }
    }
}

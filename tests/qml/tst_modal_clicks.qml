import QtQuick
import QtTest
import Orvella
import OrvellaTest

// No press or release on a dialog, sheet or popup reaches what lies beneath it: the board's
// cards under its dialogs and sheets, and the home page's cards and date strip under its
// popups, stay untouched whatever is clicked on top of them.
Item {
    id: root

    width: 400
    height: 600

    Component {
        id: boardComponent

        KanbanScreen {
            anchors.fill: parent
        }
    }

    Component {
        id: homeComponent

        HomeScreen {
            anchors.fill: parent
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        id: test

        property var screen

        // A first column full of cards, so that a card lies under every spot of a dialog.
        function crowdedBoard() {
            const tasks = []
            for (let i = 0; i < 14; ++i) {
                tasks.push({
                    id: "T" + i, columnId: "todo", title: "任务" + i, description: "",
                    priority: 1, labelIds: [], order: i, createdAt: "2025-03-01T08:30:00.000",
                    updatedAt: "2025-03-01T08:30:00.000", isArchived: false
                })
            }
            return {
                id: "board", name: "我的看板",
                columns: [{ id: "todo", name: "待办", order: 0 }],
                tasks: tasks, labels: [], createdAt: "2025-03-01T08:00:00.000"
            }
        }

        function openBoard() {
            verify(Harness.writeDataFile("kanban.json", JSON.stringify(crowdedBoard())))
            KanbanProvider.loadBoard()
            screen = createTemporaryObject(boardComponent, root)
            waitForRendering(screen)
        }

        // A card's tap opens the task dialog; nothing else on the board makes it.
        function verifyNoCardTapped() {
            wait(50)
            verify(!screen.taskDialogInstance || !screen.taskDialogInstance.visible,
                   "a click on top reached a card beneath")
        }

        function verifyCardBeneath(item) {
            const at = item.mapToItem(root, item.width / 2, item.height / 2)
            const list = findChild(findChild(screen, "column0"), "taskList")
            const onList = list.mapFromItem(root, at.x, at.y)
            verify(list.itemAt(onList.x, onList.y + list.contentY) !== null,
                   "the fixture puts a card under " + item.objectName)
        }

        function clickOnTop(item) {
            verifyCardBeneath(item)
            mouseClick(item)
            verifyNoCardTapped()
        }

        function openFromTopBar(buttonName, popupName) {
            mouseClick(findChild(screen, buttonName))
            const popup = findChild(screen, popupName)
            verify(popup)
            tryCompare(popup, "opened", true)
            return popup
        }

        name: "ModalClicks"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            Harness.setNow("2025-03-07T09:00:00")
            Harness.checkDayChange()
        }

        // The swatch closes the dialog as it is tapped; its release must not then land on the
        // card under it.
        function test_boardColourSwatchesStayOnTheDialog_data() {
            return [1, 4, 8].map(i => ({ tag: "swatch " + i, swatch: i }))
        }

        function test_boardColourSwatchesStayOnTheDialog(data) {
            openBoard()
            const dialog = openFromTopBar("backgroundButton", "boardColorDialog")
            clickOnTop(findChild(dialog.contentItem, "swatch" + data.swatch))
            tryVerify(() => findChild(screen, "boardColorDialog") === null)
            verifyNoCardTapped()
        }

        function test_columnEditorSwatchesStayOnTheDialog() {
            openBoard()
            const column = findChild(screen, "column0")
            mouseClick(findChild(column, "columnMenuButton"))
            const menu = findChild(column, "columnMenu")
            tryCompare(menu, "opened", true)
            mouseClick(findChild(menu, "editColumnItem"))
            const editor = findChild(screen, "columnEditDialog")
            tryCompare(editor, "opened", true)
            for (const name of ["swatch3", "swatch6", "columnNameField"])
                clickOnTop(findChild(editor.contentItem, name))
            verify(editor.opened)
        }

        function test_dialogButtonsStayOnTheDialog() {
            openBoard()
            const dialog = openFromTopBar("addColumnButton", "addColumnDialog")
            clickOnTop(findChild(dialog, "newColumnNameField"))
            clickOnTop(findChild(dialog, "cancelAddColumnButton"))
            tryVerify(() => findChild(screen, "addColumnDialog") === null)
        }

        function test_sheetsKeepTheirClicks_data() {
            return [
                { tag: "archive", button: "archiveButton", sheet: "archivePanel" },
                { tag: "labels", button: "labelsButton", sheet: "labelManager" }
            ]
        }

        function test_sheetsKeepTheirClicks(data) {
            openBoard()
            const sheet = openFromTopBar(data.button, data.sheet)
            // Lowered to half the window, as a drag would, so that cards lie under its top.
            sheet.sheetHeight = root.height / 2
            waitForRendering(screen)
            const grabBar = findChild(sheet, "grabBar")
            clickOnTop(grabBar)
            const header = findChild(sheet, "sheetResizeZone")
            mouseClick(header, header.width / 2, header.height - 8)
            verifyNoCardTapped()
            // The blank middle of the panel.
            const middle = sheet.contentItem.mapToItem(root, 60, sheet.height / 2)
            mouseClick(root, middle.x, middle.y)
            verifyNoCardTapped()
            verify(sheet.opened)
        }

        // The quick-add popup's colours lie over the day's cards and their buttons.
        function test_quickAddSwatchesStayOnThePopup() {
            TodoProvider.setSelectedDate(new Date(2025, 2, 7))
            Harness.clearTodos()
            for (let i = 0; i < 8; ++i)
                Harness.addTodo({ title: "待办" + i, taskDate: "2025-03-07" })
            screen = createTemporaryObject(homeComponent, root)
            waitForRendering(screen)
            const opened = createTemporaryObject(signalSpy, test,
                                                 { target: screen, signalName: "openPage" })
            const before = Harness.readDataFile("todos.json")

            mouseClick(findChild(screen, "addTodoButton"))
            const popup = findChild(screen, "addTodoPopup")
            tryCompare(popup, "opened", true)
            for (let i = 0; i < 8; ++i)
                mouseClick(findChild(popup.contentItem, "colorSwatch" + i))
            mouseClick(findChild(popup, "addTodoCancelButton"))
            tryVerify(() => !findChild(screen, "addTodoPopup"))
            wait(50)
            compare(opened.count, 0)
            compare(Harness.readDataFile("todos.json"), before)
            compare(TodoProvider.selectedDate, new Date(2025, 2, 7))
        }
    }
}

import QtQuick
import QtTest
import Orvella
import OrvellaTest

// The bar above every page: a save that fails shows why for as long as it fails, and news
// about a data file stays until "知道了".
Item {
    id: root

    width: 400
    height: 600

    Component {
        id: screenComponent

        HomeScreen {
            width: 400
            height: 600
        }
    }

    QuickAddForm {
        id: quickAdd

        store: TodoProvider
    }

    // Above the page, as the window puts it.
    FileNoticeBar {
        id: bar

        z: 1
        width: 400
    }

    TestCase {
        name: "FileNotices"
        when: windowShown

        property var screen

        function init() {
            Harness.setNow("2025-03-07T09:00:00")
            TodoProvider.setSelectedDate(new Date(2025, 2, 7))
            Harness.clearTodos()
            screen = createTemporaryObject(screenComponent, root)
            waitForRendering(screen)
        }

        function cleanup() {
            Harness.unblockDataFolder()
            Harness.retrySaves()
            FileNotices.dismiss()
        }

        function test_failedSaveShowsUntilASaveSucceeds() {
            verify(quickAdd.save("写周报", "", 0))
            waitForRendering(screen)
            verify(!bar.visible)
            compare(bar.height, 0)

            verify(Harness.blockDataFolder())
            mouseClick(findChild(findChild(screen, "todoListView").itemAtIndex(0), "todoCheckBox"))
            const text = findChild(bar, "fileNoticeText")
            tryCompare(text, "text", "无法保存待办：数据文件夹的位置被同名文件占用")
            verify(bar.visible)
            verify(bar.height > 0)
            // It goes once a save succeeds, not by a click.
            verify(!findChild(bar, "fileNoticeDismiss").visible)

            verify(Harness.unblockDataFolder())
            Harness.retrySaves()
            tryCompare(bar, "visible", false)
            compare(JSON.parse(Harness.readDataFile("todos.json"))[0].isCompleted, true)
        }

        function test_newsStaysUntilDismissed() {
            verify(Harness.writeDataFile("kanban.json", "{\"id\":"))
            KanbanProvider.loadBoard()
            const text = findChild(bar, "fileNoticeText")
            tryVerify(() => text.text.startsWith("看板文件无法读取，已另存为 kanban.json.unreadable-"))
            const dismiss = findChild(bar, "fileNoticeDismiss")
            verify(dismiss.visible)
            mouseClick(dismiss)
            tryCompare(bar, "visible", false)
            verify(JSON.parse(Harness.readDataFile("kanban.json")).columns.length > 0)
        }
    }
}

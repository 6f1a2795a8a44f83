import QtQuick
import QtQuick.Controls
import QtTest
import Orvella
import OrvellaTest

Item {
    id: root

    width: 400
    height: 700

    Component {
        id: screenComponent

        SettingsScreen {
            width: 400
            height: 700
        }
    }

    TestCase {
        name: "SettingsData"
        when: windowShown

        property var screen
        // The name the export offers, for the fake clock's day, in the documents folder.
        readonly property url exportedFile: Harness.documentsFileUrl("orvella-待办-20250307.ics")

        function init() {
            Harness.clearTodos()
            Harness.addTodo({ "title": "写周报", "taskDate": "2025-03-07", "reminderTime": "09:30" })
            Harness.addTodo({ "title": "跑步", "taskDate": "2025-03-03", "repeatRule": 1 })
            screen = createTemporaryObject(screenComponent, root)
            waitForRendering(screen)
        }

        function popup(objectName) {
            return findChild(screen, objectName)
        }

        function messageSaying(text) {
            tryVerify(() => popup("undoMessage") !== null && popup("undoMessage").opened)
            tryCompare(popup("undoMessage"), "text", text)
            return popup("undoMessage")
        }

        // Exports through the card's dialog, to the file it offers.
        function exportFile() {
            const dialog = findChild(screen, "exportDialog")
            mouseClick(findChild(screen, "exportRow"))
            tryCompare(dialog, "visible", true)
            compare(dialog.selectedFile, exportedFile)
            dialog.accept()
            tryCompare(findChild(screen, "icsTransfer"), "busy", false)
        }

        // Imports `url` through the card's dialog, chosen as the dialog opens, as the user
        // would choose it in the dialog.
        function importFile(url) {
            const dialog = findChild(screen, "importDialog")
            dialog.selectedFile = url
            mouseClick(findChild(screen, "importRow"))
            tryCompare(dialog, "visible", true)
            dialog.accept()
            tryCompare(findChild(screen, "icsTransfer"), "busy", false)
        }

        function test_exportThenImportGivesTheSameFile() {
            const before = Harness.readDataFile("todos.json")
            exportFile()
            messageSaying("已导出 2 个待办")
            verify(Harness.readFile(exportedFile).startsWith("BEGIN:VCALENDAR\r\n"))

            Harness.clearTodos()
            importFile(exportedFile)
            messageSaying("已导入 2 个待办，跳过 0 个")
            compare(Harness.readDataFile("todos.json"), before)

            importFile(exportedFile)
            messageSaying("已导入 0 个待办，跳过 2 个\n已存在：2 个")
            compare(Harness.readDataFile("todos.json"), before)
            findChild(screen, "settingsContent").contentY = findChild(screen, "dataCard").y - 40
            waitForRendering(screen)
            grabImage(screen).save(Harness.artifactPath("settings_data.png"))
        }

        function test_anImportIsTakenBackFromItsMessage() {
            exportFile()
            Harness.clearTodos()
            importFile(exportedFile)
            const message = messageSaying("已导入 2 个待办，跳过 0 个")
            const undo = findChild(message, "messageActionButton")
            compare(undo.text, "撤销")
            mouseClick(undo)
            compare(Harness.readDataFile("todos.json"), "[]")
        }

        function test_aFileThatIsNoCalendarChangesNothing() {
            const before = Harness.readDataFile("todos.json")
            importFile(Harness.documentsFileUrl("Mivora/todos.json"))
            messageSaying("这不是 iCalendar 文件或文件不完整，未导入任何待办")
            compare(Harness.readDataFile("todos.json"), before)
        }
    }
}

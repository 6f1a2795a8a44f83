import QtQuick
import QtTest
import Orvella
import OrvellaTest

// Pictures of the board's task pieces for people to look at: a hovered card, the task dialog
// editing a task with labels, a due date and a mixed colour, the label manager with its
// editor, and the archive with several cards. Run under a real X display by
// tests/e2e/test_kanban_tasks_screenshots.py, which keeps them in the build's artifacts.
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

        function board() {
            return {
                id: "board", name: "我的看板",
                columns: [
                    { id: "todo", name: "待办", order: 0 },
                    { id: "doing", name: "进行中", order: 1, backgroundColor: 0xFFE3F2FD },
                    { id: "done", name: "已完成", order: 2 }
                ],
                tasks: [
                    task("a", "todo", 0, { title: "整理第一季度需求并同步给设计和测试同学",
                        description: "和设计确认交互细节，补充验收标准，周五前发出评审邮件。",
                        priority: 2, labelIds: ["l1", "l2"], dueDate: "2025-03-08T00:00:00.000" }),
                    task("b", "todo", 1, { title: "修复登录页在小屏幕上的布局", priority: 3,
                        labelIds: ["l2"], backgroundColor: 0xFF5B4BC4,
                        description: "按钮被键盘遮住", dueDate: "2025-03-05T00:00:00.000" }),
                    task("c", "todo", 2, { title: "写周报", priority: 0,
                        dueDate: "2025-03-20T00:00:00.000" }),
                    task("d", "doing", 0, { title: "接口性能优化", labelIds: ["l3"],
                        backgroundColor: 0xFFFFF3E0, dueDate: "2025-03-11T00:00:00.000" }),
                    task("e", "done", 0, { title: "发布 1.2 版本", labelIds: ["l1", "l3"] }),
                    task("z1", "todo", 3, { title: "旧版导出功能下线", isArchived: true,
                        description: "用户已迁移到新版导出", labelIds: ["l1", "l4"], priority: 2,
                        archivedAt: "2025-03-07T08:15:00.000", archivedFromColumnId: "todo" }),
                    task("z2", "doing", 1, { title: "数据库迁移脚本", isArchived: true,
                        labelIds: ["l3"], priority: 3,
                        archivedAt: "2025-03-06T17:40:00.000", archivedFromColumnId: "doing" }),
                    task("z3", "gone", 0, { title: "调研竞品", isArchived: true, priority: 0,
                        archivedAt: "2025-03-03T10:00:00.000", archivedFromColumnId: "gone" }),
                    task("z4", "done", 1, { title: "年度总结", isArchived: true,
                        labelIds: ["l2", "l5"],
                        archivedAt: "2025-02-20T10:00:00.000", archivedFromColumnId: "done" })
                ],
                labels: [
                    { id: "l1", name: "功能", colorValue: 0xFF3B82F6 },
                    { id: "l2", name: "Bug", colorValue: 0xFFEF4444 },
                    { id: "l3", name: "优化", colorValue: 0xFF10B981 },
                    { id: "l4", name: "文档", colorValue: 0xFF8B5CF6 },
                    { id: "l5", name: "复盘", colorValue: 0xFF5B4BC4 }
                ],
                createdAt: "2025-03-01T08:00:00.000"
            }
        }

        function opened(objectName) {
            tryVerify(() => findChild(screen, objectName) !== null
                      && findChild(screen, objectName).opened)
            return findChild(screen, objectName)
        }

        function closeAll(objectName) {
            const popup = findChild(screen, objectName)
            popup.close()
            tryVerify(() => findChild(screen, objectName) === null
                      || !findChild(screen, objectName).visible)
        }

        name: "KanbanTasksScreenshots"
        when: windowShown

        function test_pictures() {
            Harness.setNow("2025-03-07T09:00:00")
            verify(Harness.writeDataFile("kanban.json", JSON.stringify(board())))
            KanbanProvider.loadBoard()
            screen = createTemporaryObject(screenComponent, root)
            waitForRendering(screen)

            const list = findChild(findChild(screen, "column0"), "taskList")
            const card = findChild(list.itemAtIndex(0), "taskCard")
            mouseMove(card, 120, 30)
            tryCompare(findChild(card, "copyTaskButton"), "visible", true)
            waitForRendering(screen)
            grabImage(root).save("kanban_card_hover.png")

            mouseClick(findChild(list.itemAtIndex(1), "taskCard"), 120, 30)
            opened("taskDialog")
            waitForRendering(screen)
            grabImage(root).save("kanban_task_dialog.png")
            closeAll("taskDialog")

            mouseClick(findChild(screen, "labelsButton"))
            const manager = opened("labelManager")
            mouseClick(findChild(findChild(manager.contentItem, "labelTile4"), "editLabelButton"))
            opened("labelEditDialog")
            waitForRendering(screen)
            grabImage(root).save("kanban_label_manager.png")
            closeAll("labelEditDialog")
            closeAll("labelManager")

            mouseClick(findChild(screen, "archiveButton"))
            opened("archivePanel")
            waitForRendering(screen)
            grabImage(root).save("kanban_archive_panel.png")
        }
    }
}

import QtQuick
import QtTest
import Orvella
import OrvellaTest

Item {
    id: root

    width: 400
    height: 600

    Component {
        id: screenComponent

        SettingsScreen {
            width: 400
            height: 600
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "SettingsScreen"
        when: windowShown

        function createScreen() {
            const screen = createTemporaryObject(screenComponent, root)
            waitForRendering(screen)
            return screen
        }

        function test_switchesFollowTheStore() {
            const screen = createScreen()
            const onTop = findChild(screen, "alwaysOnTopSwitch")
            const logon = findChild(screen, "launchAtStartupSwitch")
            tryCompare(SettingsProvider, "alwaysOnTop", false)
            compare(onTop.checked, false)
            compare(findChild(screen, "versionLabel").text, "1.0.0")

            mouseClick(onTop)
            compare(SettingsProvider.alwaysOnTop, true)
            compare(onTop.checked, true)
            mouseClick(onTop)
            compare(SettingsProvider.alwaysOnTop, false)
            compare(onTop.checked, false)

            mouseClick(logon)
            compare(SettingsProvider.launchAtStartup, true)
            compare(logon.checked, true)
            SettingsProvider.setLaunchAtStartup(false)
            compare(logon.checked, false)
        }

        function test_listsTheKeyboardShortcuts() {
            const screen = createScreen()
            const rows = []
            for (let row = 0; findChild(screen, "shortcutRow" + row); ++row) {
                const shown = findChild(screen, "shortcutRow" + row)
                rows.push(shown.keys + " " + shown.action)
            }
            compare(rows, ["Ctrl+N 快速添加待办", "Ctrl+F 搜索待办，看板上筛选任务", "Ctrl+Z 撤销刚才的删除或导入",
                           "← / → 首页前一天 / 后一天", "Home 首页回到今天", "Esc 关闭弹窗，或返回上一页",
                           "Tab 在控件之间移动", "空格 / Enter 按下当前控件"])
            waitForRendering(screen)
            grabImage(screen).save(Harness.artifactPath("settings_shortcuts.png"))
        }

        function test_backArrowAsksToLeave() {
            const screen = createScreen()
            const back = createTemporaryObject(signalSpy, root, { target: screen, signalName: "back" })
            mouseClick(findChild(screen, "backButton"))
            compare(back.count, 1)
        }
    }
}

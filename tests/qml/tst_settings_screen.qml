import QtQuick
import QtTest
import Orvella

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

        function test_backArrowAsksToLeave() {
            const screen = createScreen()
            const back = createTemporaryObject(signalSpy, root, { target: screen, signalName: "back" })
            mouseClick(findChild(screen, "backButton"))
            compare(back.count, 1)
        }
    }
}

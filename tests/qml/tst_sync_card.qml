import QtQuick
import QtTest
import Orvella
import OrvellaTest

Item {
    id: root

    width: 400
    height: 900

    Component {
        id: screenComponent

        SettingsScreen {
            width: 400
            height: 900
        }
    }

    TestCase {
        name: "SyncCard"
        when: windowShown

        function typeInto(field, text) {
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const character of text)
                keyClick(character)
        }

        // One sync store lives for the whole file, as in the program: the steps follow a
        // user from a first, refused sign-in to a list removed on the server.
        function test_signInPickAListSyncAndSeeWhatWentWrong() {
            Harness.setNow("2025-03-07T10:32:00")
            const screen = createTemporaryObject(screenComponent, root)
            waitForRendering(screen)
            const server = findChild(screen, "syncServerField")
            const user = findChild(screen, "syncUserField")
            const password = findChild(screen, "syncPasswordField")
            const signIn = findChild(screen, "syncSignInButton")
            const status = findChild(screen, "syncStatusLabel")
            const lists = findChild(screen, "syncListBox")
            const syncNow = findChild(screen, "syncNowButton")
            compare(status.text, "登录后选择一个列表，或新建列表")
            verify(!lists.visible)
            verify(!syncNow.enabled)

            SyncRig.setSecretStoreAvailable(false)
            typeInto(server, "dav.example.com")
            typeInto(user, "alice")
            typeInto(password, "pw-1234")
            mouseClick(signIn)
            compare(status.text, "系统没有可用的密钥库，无法安全保存密码")
            compare(status.color, Theme.error)
            compare(SyncRig.storedSecrets(), [])
            SyncRig.setSecretStoreAvailable(true)

            typeInto(server, "http://dav.example.com")
            typeInto(password, "pw-1234")
            mouseClick(signIn)
            verify(status.text.startsWith("不能使用 http:// 地址"), status.text)

            typeInto(server, "dav.example.com")
            typeInto(password, "pw-1234")
            mouseClick(signIn)
            compare(password.text, "")
            compare(SyncRig.storedSecrets(), ["pw-1234"])
            verify(SyncRig.stateFileText().indexOf("pw-1234") < 0)
            verify(lists.visible)
            compare(lists.count, 2)
            compare(lists.displayText, "选择列表")
            lists.popup.open()
            tryVerify(() => lists.popup.opened)
            const firstList = lists.popup.contentItem.itemAtIndex(0)
            compare(firstList.contentItem.text, "工作 & 家")
            compare(firstList.contentItem.textFormat, Text.PlainText)
            lists.popup.close()
            tryVerify(() => !lists.popup.visible)

            lists.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(lists.currentIndex, 0)
            compare(lists.displayText, "工作 & 家")
            compare(status.text, "尚未同步")

            mouseClick(findChild(screen, "syncSwitch"))
            compare(SyncSettingsView.enabled, true)
            SyncRig.pollScheduler()
            compare(status.text, "上次同步：今天 10:32")
            verify(syncNow.enabled)

            Harness.setNow("2025-03-07T11:05:00")
            mouseClick(syncNow)
            compare(status.text, "上次同步：今天 11:05")

            SyncRig.answerListWith(404)
            mouseClick(syncNow)
            compare(status.text, "这个列表已在服务器上删除，请重新选择列表")
            compare(status.color, Theme.error)

            SyncRig.answerListWith(207)
            mouseClick(findChild(screen, "syncNewListButton"))
            compare(lists.count, 3)
            compare(lists.displayText, "Orvella")
            compare(status.text, "尚未同步")
            Harness.setNow("2025-03-07T11:06:00")
            SyncRig.pollScheduler()
            compare(status.text, "上次同步：今天 11:06")
            waitForRendering(screen)
            grabImage(screen).save(Harness.artifactPath("sync_card.png"))
        }
    }
}

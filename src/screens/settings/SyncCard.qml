import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The sync card: the switch, the account, the list to sync with and the status line. Every
// state and text comes from SyncSettingsView; the card lays them out and forwards clicks.
SettingsCard {
    id: card

    SettingsRow {
        iconName: "cloud-sync-outline"
        title: qsTr("CalDAV 同步")
        subtitle: qsTr("与日历服务器双向同步待办；看板只留在本机")
        Layout.fillWidth: true
        Layout.margins: 12

        Switch {
            id: syncToggle

            objectName: "syncSwitch"
            Accessible.name: qsTr("CalDAV 同步")
            checked: SyncSettingsView.enabled
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => SyncSettingsView.enabled)
                SyncSettingsView.setEnabled(wanted)
            }

            FocusRing {
                shown: syncToggle.visualFocus
            }
        }
    }

    ColumnLayout {
        spacing: Theme.spacingSmall
        Layout.fillWidth: true
        Layout.leftMargin: 52
        Layout.rightMargin: 12
        Layout.bottomMargin: 12

        TextField {
            id: serverField

            objectName: "syncServerField"
            text: SyncSettingsView.serverAddress
            placeholderText: qsTr("服务器地址，例如 https://dav.example.com")
            selectByMouse: true
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            Accessible.name: qsTr("服务器地址")
            Layout.fillWidth: true
        }

        TextField {
            id: userField

            objectName: "syncUserField"
            text: SyncSettingsView.userName
            placeholderText: qsTr("用户名")
            selectByMouse: true
            inputMethodHints: Qt.ImhNoAutoUppercase
            Accessible.name: qsTr("用户名")
            Layout.fillWidth: true
        }

        TextField {
            id: passwordField

            objectName: "syncPasswordField"
            placeholderText: qsTr("密码")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            Accessible.name: qsTr("密码")
            Layout.fillWidth: true
        }

        Button {
            objectName: "syncSignInButton"
            text: qsTr("登录")
            enabled: !SyncSettingsView.busy && serverField.text.length > 0
            Accessible.name: text
            onClicked: {
                SyncSettingsView.signIn(serverField.text, userField.text, passwordField.text)
                // The secret store has it now; the field does not keep it on screen.
                passwordField.clear()
            }
        }

        RowLayout {
            visible: SyncSettingsView.signedIn
            spacing: Theme.spacingSmall
            Layout.fillWidth: true

            ComboBox {
                id: listBox

                objectName: "syncListBox"
                model: SyncSettingsView.listNames
                currentIndex: SyncSettingsView.chosenList
                displayText: currentIndex < 0 ? qsTr("选择列表") : currentText
                enabled: !SyncSettingsView.busy
                Accessible.name: qsTr("同步的列表")
                Layout.fillWidth: true
                onActivated: index => SyncSettingsView.chooseList(index)

                // The names come from the server: shown as typed, never read as markup.
                delegate: MenuItem {
                    id: listChoice

                    required property string modelData

                    width: ListView.view.width
                    highlighted: ListView.isCurrentItem
                    contentItem: Label {
                        textFormat: Text.PlainText
                        text: listChoice.modelData
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            Button {
                objectName: "syncNewListButton"
                text: qsTr("新建列表")
                enabled: !SyncSettingsView.busy
                Accessible.name: text
                onClicked: SyncSettingsView.createList()
            }
        }

        Label {
            objectName: "syncChosenListLabel"
            textFormat: Text.PlainText
            visible: !SyncSettingsView.signedIn && SyncSettingsView.chosenListName.length > 0
            text: qsTr("同步的列表：%1").arg(SyncSettingsView.chosenListName)
            color: Theme.textBody
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: Theme.spacingMedium
            Layout.fillWidth: true

            Button {
                objectName: "syncNowButton"
                text: qsTr("立即同步")
                enabled: SyncSettingsView.canSyncNow
                Accessible.name: text
                onClicked: SyncSettingsView.syncNow()
            }

            Label {
                objectName: "syncStatusLabel"
                textFormat: Text.PlainText
                text: SyncSettingsView.statusText
                color: SyncSettingsView.statusIsProblem ? Theme.error : Theme.textSecondary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
            }
        }
    }
}

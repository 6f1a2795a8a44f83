import QtQuick
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Orvella

// The two switches, the sync card, the keyboard shortcuts, the data file actions and the
// version. A switch follows the store, so it moves only once the value has been stored,
// applied and announced.
Page {
    id: page

    signal back

    objectName: "settingsScreen"
    Component.onCompleted: ReadingOrder.arrange(page)
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: qsTr("设置")
        onBack: page.back()
    }

    Flickable {
        objectName: "settingsContent"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            x: 16
            y: 16
            width: parent.width - 32
            spacing: Theme.spacingSmall

            Label {
                textFormat: Text.PlainText
                text: qsTr("常规设置")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
                font.bold: true
            }

            SettingsCard {
                Layout.fillWidth: true

                SettingsRow {
                    iconName: "pin"
                    title: qsTr("窗口置顶")
                    subtitle: qsTr("保持应用窗口始终在其他窗口上方")
                    Layout.fillWidth: true
                    Layout.margins: 12

                    Switch {
                        id: alwaysOnTopToggle

                        objectName: "alwaysOnTopSwitch"
                        Accessible.name: qsTr("窗口置顶")
                        checked: SettingsProvider.alwaysOnTop
                        onToggled: {
                            const wanted = checked
                            checked = Qt.binding(() => SettingsProvider.alwaysOnTop)
                            SettingsProvider.setAlwaysOnTop(wanted)
                        }

                        FocusRing {
                            shown: alwaysOnTopToggle.visualFocus
                        }
                    }
                }

                Rectangle {
                    color: Theme.border
                    height: 1
                    Layout.fillWidth: true
                    Layout.leftMargin: 52
                }

                SettingsRow {
                    iconName: "power"
                    title: qsTr("开机自动启动")
                    subtitle: qsTr("在 Windows 启动时自动运行应用")
                    Layout.fillWidth: true
                    Layout.margins: 12

                    Switch {
                        id: launchAtStartupToggle

                        objectName: "launchAtStartupSwitch"
                        Accessible.name: qsTr("开机自动启动")
                        checked: SettingsProvider.launchAtStartup
                        onToggled: {
                            const wanted = checked
                            checked = Qt.binding(() => SettingsProvider.launchAtStartup)
                            SettingsProvider.setLaunchAtStartup(wanted)
                        }

                        FocusRing {
                            shown: launchAtStartupToggle.visualFocus
                        }
                    }
                }
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("同步")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
                font.bold: true
                Layout.topMargin: 16
            }

            SyncCard {
                objectName: "syncCard"
                Layout.fillWidth: true
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("键盘快捷键")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
                font.bold: true
                Layout.topMargin: 16
            }

            SettingsCard {
                objectName: "shortcutList"
                Layout.fillWidth: true

                Repeater {
                    model: [
                        { "keys": "Ctrl+N", "action": qsTr("快速添加待办") },
                        { "keys": "Ctrl+F", "action": qsTr("搜索待办，看板上筛选任务") },
                        { "keys": "Ctrl+Z", "action": qsTr("撤销刚才的删除或导入") },
                        { "keys": "← / →", "action": qsTr("首页前一天 / 后一天") },
                        { "keys": "Home", "action": qsTr("首页回到今天") },
                        { "keys": "Esc", "action": qsTr("关闭弹窗，或返回上一页") },
                        { "keys": "Tab", "action": qsTr("在控件之间移动") },
                        { "keys": qsTr("空格 / Enter"), "action": qsTr("按下当前控件") }
                    ]

                    delegate: ShortcutRow {
                        required property int index
                        required property var modelData

                        objectName: "shortcutRow" + index
                        keys: modelData.keys
                        action: modelData.action
                        Layout.fillWidth: true
                    }
                }
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("关于")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
                font.bold: true
                Layout.topMargin: 16
            }

            SettingsCard {
                Layout.fillWidth: true

                SettingsRow {
                    iconName: "information"
                    title: qsTr("软件版本")
                    Layout.fillWidth: true
                    Layout.margins: 12

                    Label {
                        objectName: "versionLabel"
                        textFormat: Text.PlainText
                        text: Qt.application.version
                        color: Theme.textSecondary
                    }
                }
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("数据")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
                font.bold: true
                Layout.topMargin: 16
            }

            SettingsCard {
                objectName: "dataCard"
                Layout.fillWidth: true

                SettingsActionRow {
                    objectName: "exportRow"
                    iconName: "calendar-export"
                    title: qsTr("导出为 iCalendar 文件…")
                    subtitle: qsTr("把所有待办写进一个 .ics 文件，其他日历和待办应用都能读")
                    enabled: !transfer.busy
                    working: transfer.showsProgress && transfer.exporting
                    Layout.fillWidth: true
                    onClicked: {
                        exportDialog.currentFolder = transfer.documentsFolder()
                        exportDialog.selectedFile = transfer.suggestedExportFile()
                        exportDialog.open()
                    }
                }

                Rectangle {
                    color: Theme.border
                    height: 1
                    Layout.fillWidth: true
                    Layout.leftMargin: 52
                }

                SettingsActionRow {
                    objectName: "importRow"
                    iconName: "calendar-import"
                    title: qsTr("从 iCalendar 文件导入…")
                    subtitle: qsTr("加入 .ics 文件里的待办，已有的待办保持不变")
                    enabled: !transfer.busy
                    working: transfer.showsProgress && !transfer.exporting
                    Layout.fillWidth: true
                    onClicked: {
                        importDialog.currentFolder = transfer.documentsFolder()
                        importDialog.open()
                    }
                }
            }
        }
    }

    IcsTransfer {
        id: transfer

        objectName: "icsTransfer"
        store: TodoProvider
        onFinished: (message, undoable) => {
            if (undoable)
                undoMessage.offer(message)
            else
                undoMessage.say(message)
        }
    }

    FileDialog {
        id: exportDialog

        objectName: "exportDialog"
        title: qsTr("导出为 iCalendar 文件")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("iCalendar 文件 (*.ics)")]
        defaultSuffix: "ics"
        onAccepted: transfer.exportTo(selectedFile)
    }

    FileDialog {
        id: importDialog

        objectName: "importDialog"
        title: qsTr("从 iCalendar 文件导入")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("iCalendar 文件 (*.ics)"), qsTr("所有文件 (*)")]
        onAccepted: transfer.importFrom(selectedFile)
    }

    UndoMessage {
        id: undoMessage

        onUndoRequested: transfer.undoImport()
    }
}

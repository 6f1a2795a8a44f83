import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The two switches and the version. A switch follows the store, so it moves only once the
// value has been stored, applied and announced.
Page {
    id: page

    signal back

    objectName: "settingsScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: qsTr("设置")
        onBack: page.back()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            Label {
                text: qsTr("常规设置")
                color: Theme.textSecondary
                font.pixelSize: 13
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
                        objectName: "alwaysOnTopSwitch"
                        Accessible.name: qsTr("窗口置顶")
                        checked: SettingsProvider.alwaysOnTop
                        onToggled: {
                            const wanted = checked
                            checked = Qt.binding(() => SettingsProvider.alwaysOnTop)
                            SettingsProvider.setAlwaysOnTop(wanted)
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
                        objectName: "launchAtStartupSwitch"
                        Accessible.name: qsTr("开机自动启动")
                        checked: SettingsProvider.launchAtStartup
                        onToggled: {
                            const wanted = checked
                            checked = Qt.binding(() => SettingsProvider.launchAtStartup)
                            SettingsProvider.setLaunchAtStartup(wanted)
                        }
                    }
                }
            }

            Label {
                text: qsTr("关于")
                color: Theme.textSecondary
                font.pixelSize: 13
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
                        text: Qt.application.version
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The hub page: the title bar that leads to the other pages, the strip of days, the selected
// day's to-dos and the button that adds one.
Page {
    id: page

    signal openPage(string name, var properties)

    // Compiled when first opened rather than while the page starts.
    function showAddTodoPopup() {
        const popup = Qt.createComponent("AddTodoPopup.qml").createObject(page) as AddTodoPopup
        popup.moreOptionsRequested.connect(() => page.openPage("todoForm", {}))
        popup.closed.connect(popup.destroy)
        popup.open()
    }

    objectName: "homeScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: ToolBar {
        Material.background: Theme.surface
        Material.elevation: 0
        height: Theme.titleBarHeight

        IconButton {
            id: todayButton

            objectName: "todayButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "calendar-today"
            iconColor: Theme.primary
            tip: qsTr("回到今天")
            background: Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 10
                color: Qt.alpha(Theme.primary, 0.1)
            }
            onClicked: dateSelector.selectToday()
        }

        // Centred in the room between the buttons, which a narrow window leaves small.
        Row {
            x: todayButton.x + todayButton.width
               + (navigation.x - todayButton.x - todayButton.width - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "check-circle-outline"
                size: 22
                color: Theme.primary
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Orvella")
                color: Theme.textPrimary
                font.pixelSize: 18
                font.weight: Font.Medium
            }
        }

        Row {
            id: navigation

            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter

            IconButton {
                objectName: "pinButton"
                iconName: SettingsProvider.alwaysOnTop ? "pin" : "pin-outline"
                iconColor: SettingsProvider.alwaysOnTop ? Theme.primary : Theme.textSecondary
                tip: SettingsProvider.alwaysOnTop ? qsTr("取消置顶") : qsTr("窗口置顶")
                onClicked: SettingsProvider.setAlwaysOnTop(!SettingsProvider.alwaysOnTop)
            }

            IconButton {
                objectName: "statisticsButton"
                iconName: "poll"
                tip: qsTr("统计")
                onClicked: page.openPage("statistics", {})
            }

            IconButton {
                objectName: "kanbanButton"
                iconName: "trello"
                tip: qsTr("看板")
                onClicked: page.openPage("kanban", {})
            }

            IconButton {
                objectName: "calendarButton"
                iconName: "calendar-month"
                tip: qsTr("日历视图")
                onClicked: page.openPage("calendar", {})
            }

            IconButton {
                objectName: "settingsButton"
                iconName: "cog"
                tip: qsTr("设置")
                onClicked: page.openPage("settings", {})
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
    }

    footer: Rectangle {
        implicitHeight: addButton.implicitHeight + 24
        color: Theme.surface

        // A faint shadow cast upwards onto the list.
        Rectangle {
            anchors.bottom: parent.top
            width: parent.width
            height: 6
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.06) }
            }
        }

        Button {
            id: addButton

            objectName: "addTodoButton"
            anchors.fill: parent
            anchors.margins: 12
            implicitHeight: 52
            text: qsTr("添加新待办")
            font.pixelSize: 16
            Accessible.name: text
            onClicked: page.showAddTodoPopup()

            // A plain filled shape: the style's own button draws its shadow through a layer,
            // which renderers without shader effects leave empty.
            background: Rectangle {
                radius: Theme.radius
                color: addButton.down ? Qt.darker(Theme.primary, 1.15) : Theme.primary
            }

            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        color: "white"
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: addButton.text
                        color: "white"
                        font: addButton.font
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        DateSelector {
            id: dateSelector

            objectName: "dateSelector"
            Layout.fillWidth: true
        }

        TodoList {
            objectName: "todoList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            onOpenPage: (name, properties) => page.openPage(name, properties)
        }
    }
}

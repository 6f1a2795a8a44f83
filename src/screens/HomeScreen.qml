import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The hub page: the selected day's to-dos and the way to the other pages.
Page {
    id: page

    signal openPage(string name, var properties)

    objectName: "homeScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: ToolBar {
        Material.background: Theme.surface
        height: Theme.titleBarHeight

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 4

            Label {
                text: "待办事项"
                color: Theme.textPrimary
                font.pixelSize: 18
                font.weight: Font.Medium
                Layout.fillWidth: true
            }

            IconButton {
                objectName: "settingsButton"
                iconName: "settings"
                tip: "设置"
                onClicked: page.openPage("settings", {})
            }
        }
    }

    ListView {
        id: todayList

        objectName: "todayList"
        anchors.fill: parent
        model: TodoProvider.dayTodos

        delegate: ItemDelegate {
            required property string title
            required property string color
            required property bool done

            width: ListView.view.width
            text: title
            font.strikeout: done
        }
    }
}

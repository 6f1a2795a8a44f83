pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// Finds to-dos by their title, notes and tags as the user types, grouped under the day each
// belongs to, newest first. Choosing one selects its day and asks the home screen to show it.
Page {
    id: page

    signal back
    // The chosen to-do's day is already selected; the home screen scrolls its card into view.
    signal todoChosen(string todoId)

    function choose(todoId) {
        TodoProvider.setSelectedDate(found.dayToOpen(todoId))
        page.todoChosen(todoId)
        page.back()
    }

    objectName: "searchScreen"
    background: Rectangle { color: Theme.pageBackground }
    Component.onCompleted: {
        ReadingOrder.arrange(page)
        searchField.forceActiveFocus()
    }

    header: ToolBar {
        Material.background: Theme.surface
        Material.elevation: 0
        height: Theme.titleBarHeight

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 12
            spacing: Theme.spacingTiny

            IconButton {
                objectName: "backButton"
                iconName: "arrow-left"
                iconColor: Theme.textPrimary
                tip: qsTr("返回")
                onClicked: page.back()
            }

            TextField {
                id: searchField

                objectName: "searchField"
                placeholderText: qsTr("搜索待办")
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.name: qsTr("搜索待办")
                Layout.fillWidth: true
                Keys.onDownPressed: {
                    results.currentIndex = 0
                    results.forceActiveFocus()
                }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
    }

    SearchResultsModel {
        id: found

        store: TodoProvider
        query: searchField.text
    }

    ListView {
        id: results

        objectName: "searchResults"
        anchors.fill: parent
        visible: found.count > 0
        model: found
        clip: true
        topMargin: 8
        bottomMargin: 12
        leftMargin: 16
        rightMargin: 16
        spacing: 0
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: qsTr("搜索结果")
        ScrollBar.vertical: ScrollBar {}

        delegate: SearchResultItem {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            onChosen: (todoId) => page.choose(todoId)
        }
    }

    ColumnLayout {
        objectName: "searchEmptyState"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: found.count === 0
        spacing: Theme.spacingSmall

        Icon {
            name: "magnify"
            size: 64
            color: Qt.alpha(Theme.primary, 0.3)
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            objectName: "searchEmptyText"
            textFormat: Text.PlainText
            text: found.hasQuery ? qsTr("没有找到相关待办") : qsTr("按标题、备注或标签搜索所有待办")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSizeLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}

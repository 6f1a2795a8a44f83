pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The selected day's to-dos, one card each in the store's order, or a note that there are
// none.
Item {
    id: todoList

    signal openPage(string name, var properties)
    signal deleteRequested(string todoId)

    // Scrolls the to-do's card into view and gives it the keyboard focus.
    function reveal(todoId) {
        const row = TodoProvider.dayTodos.rowOf(todoId)
        if (row < 0)
            return
        list.positionViewAtIndex(row, ListView.Contain)
        list.currentIndex = row
    }

    TodoCardActions {
        id: cardActions

        store: TodoProvider
    }

    ListView {
        id: list

        objectName: "todoListView"
        anchors.fill: parent
        visible: count > 0
        model: TodoProvider.dayTodos
        spacing: Theme.spacingMedium
        topMargin: 12
        bottomMargin: 12
        leftMargin: 16
        rightMargin: 16
        boundsBehavior: Flickable.StopAtBounds
        // Scrolled cards stay inside the list instead of sliding over the date strip.
        clip: true
        // Scrolling a long day hands the cards that leave the view to the to-dos that enter it
        // instead of building new ones.
        reuseItems: true
        // Only the cards in view are built before the page first shows; scrolling takes
        // cards from the reuse pool.
        cacheBuffer: 0
        Accessible.role: Accessible.List

        ScrollBar.vertical: ScrollBar {}

        delegate: TodoCard {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            actions: cardActions
            onOpenPage: (name, properties) => todoList.openPage(name, properties)
            onDeleteRequested: (todoId) => todoList.deleteRequested(todoId)
        }
    }

    ColumnLayout {
        objectName: "emptyState"
        anchors.centerIn: parent
        visible: list.count === 0
        spacing: Theme.spacingSmall

        Icon {
            name: "check-circle-outline"
            size: 80
            color: Qt.alpha(Theme.primary, 0.3)
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            objectName: "emptyTitle"
            textFormat: Text.PlainText
            text: qsTr("今天没有待办事项")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSizeTitleLarge
            font.weight: Font.Medium
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            objectName: "emptyHint"
            textFormat: Text.PlainText
            text: qsTr("点击下方按钮添加新任务")
            color: Theme.textHint
            font.pixelSize: Theme.fontSizeBody
            Layout.alignment: Qt.AlignHCenter
        }
    }
}

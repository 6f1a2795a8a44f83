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

    // Scrolls the card of a to-do of the selected day into view, e.g. one chosen on the search
    // page.
    function revealTodo(todoId) {
        todoList.reveal(todoId)
    }

    // Deletes the to-do and offers to undo it; the form asks for it through the window.
    function deleteTodo(todoId) {
        deletion.deleteTodo(todoId)
        if (deletion.canUndo)
            undoMessage.offer(deletion.message)
    }

    objectName: "homeScreen"
    Component.onCompleted: ReadingOrder.arrange(page)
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
                radius: Theme.radiusMedium
                color: Qt.alpha(Theme.primary, 0.1)
            }
            onClicked: dateSelector.selectToday()
        }

        IconButton {
            id: searchButton

            objectName: "searchButton"
            anchors.left: todayButton.right
            anchors.verticalCenter: parent.verticalCenter
            iconName: "magnify"
            tip: qsTr("搜索")
            onClicked: page.openPage("search", {})
        }

        // Centred in the room between the buttons, which a narrow window leaves small.
        Row {
            x: searchButton.x + searchButton.width
               + (navigation.x - searchButton.x - searchButton.width - width) / 2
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
                textFormat: Text.PlainText
                text: qsTr("Orvella")
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeHeading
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
            font.pixelSize: Theme.fontSizeTitle
            Accessible.name: text
            onClicked: page.showAddTodoPopup()

            FocusRing {
                shown: addButton.visualFocus
                radius: Theme.radius + 3
            }

            // A plain filled shape: the style's own button draws its shadow through a layer,
            // which renderers without shader effects leave empty.
            background: Rectangle {
                radius: Theme.radius
                color: addButton.down ? Qt.darker(Theme.primary, 1.15) : Theme.primary
            }

            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spacingSmall

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        color: "white"
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: addButton.text
                        color: "white"
                        font: addButton.font
                    }
                }
            }
        }
    }

    // The keyboard's ways round the page; a dialog, menu or sheet that is open holds them off,
    // and so does a page laid over this one.
    Shortcut {
        objectName: "searchShortcut"
        sequence: "Ctrl+F"
        enabled: page.visible
        onActivated: page.openPage("search", {})
    }

    Shortcut {
        objectName: "quickAddShortcut"
        sequence: "Ctrl+N"
        enabled: page.visible
        onActivated: page.showAddTodoPopup()
    }

    Shortcut {
        sequence: "Left"
        enabled: page.visible
        onActivated: dateSelector.selectDaysAway(-1)
    }

    Shortcut {
        sequence: "Right"
        enabled: page.visible
        onActivated: dateSelector.selectDaysAway(1)
    }

    Shortcut {
        sequence: "Home"
        enabled: page.visible
        onActivated: dateSelector.selectToday()
    }

    TodoDeletion {
        id: deletion

        store: TodoProvider
    }

    UndoMessage {
        id: undoMessage

        canUndo: deletion.canUndo
        // Above the page's main button, so a late click on "撤销" cannot open the quick add.
        clearance: page.footer.height + 12
        onUndoRequested: deletion.undo()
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
            id: todoList

            objectName: "todoList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            onOpenPage: (name, properties) => page.openPage(name, properties)
            onDeleteRequested: (todoId) => page.deleteTodo(todoId)
        }
    }
}

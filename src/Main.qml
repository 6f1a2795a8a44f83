import QtQuick
import QtQuick.Controls.Material
import Orvella

// The application root: one window whose pages stack over the home screen. Every page
// signals back() to return, and may ask for another page with openPage(name, properties); a
// page that deletes a to-do asks the home screen with deleteRequested(todoId), whose message
// offers to undo it.
ApplicationWindow {
    id: window

    // Pages load when first opened, so starting the program compiles only the home screen.
    function openPage(name, properties) {
        const files = {
            "settings": "settings/SettingsScreen.qml",
            "statistics": "statistics/StatisticsScreen.qml",
            "kanban": "kanban/KanbanScreen.qml",
            "calendar": "calendar/CalendarScreen.qml",
            "todoForm": "todo_form/TodoFormScreen.qml",
            "focus": "focus/FocusScreen.qml",
            "search": "search/SearchScreen.qml"
        }
        if (!files[name])
            return
        const page = stack.push(Qt.resolvedUrl("screens/" + files[name]), properties || {})
        page.back.connect(() => {
            if (stack.currentItem === page)
                stack.pop()
        })
        if (page.openPage)
            page.openPage.connect((next, nextProperties) => openPage(next, nextProperties))
        if (page.todoChosen)
            page.todoChosen.connect((todoId) => home.revealTodo(todoId))
        if (page.deleteRequested)
            page.deleteRequested.connect((todoId) => home.deleteTodo(todoId))
    }

    // Every page has the back() signal; the stack knows its pages only as items. A page with
    // something of its own to close on Esc (the board's filter) takes it first.
    function leavePage() {
        if (!window.pageTookEscape(stack.currentItem))
            window.signalBack(stack.currentItem)
    }

    function pageTookEscape(page) {
        return page.takeEscape !== undefined && page.takeEscape()
    }

    function signalBack(page) {
        page.back()
    }

    width: 400
    height: 600
    minimumWidth: 400
    minimumHeight: 600
    title: "Orvella"
    font.family: Theme.fontFamily
    color: Theme.pageBackground
    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.foreground: Theme.textPrimary
    Material.background: Theme.pageBackground

    // Esc leaves a page as its back arrow does; an open dialog, menu or sheet takes it first.
    Shortcut {
        objectName: "backShortcut"
        sequence: "Esc"
        enabled: stack.depth > 1
        onActivated: window.leavePage()
    }

    FileNoticeBar {
        id: fileNotices

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    StackView {
        id: stack

        objectName: "pageStack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: fileNotices.bottom
        anchors.bottom: parent.bottom
        initialItem: HomeScreen {
            id: home

            onOpenPage: (name, properties) => window.openPage(name, properties)
        }
    }
}

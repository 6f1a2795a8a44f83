import QtQuick
import QtQuick.Controls.Material
import Orvella

// The application root: one window whose pages stack over the home screen. Every page
// signals back() to return, and may ask for another page with openPage(name, properties).
ApplicationWindow {
    id: window

    function openPage(name, properties) {
        const pages = {
            "settings": settingsPage,
            "statistics": statisticsPage,
            "kanban": kanbanPage,
            "calendar": calendarPage,
            "todoForm": todoFormPage,
            "focus": focusPage
        }
        if (pages[name])
            stack.push(pages[name], properties || {})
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

    StackView {
        id: stack

        objectName: "pageStack"
        anchors.fill: parent
        initialItem: HomeScreen {
            onOpenPage: (name, properties) => window.openPage(name, properties)
        }
    }

    Component {
        id: settingsPage

        SettingsScreen {
            onBack: stack.pop()
        }
    }

    Component {
        id: statisticsPage

        StatisticsScreen {
            onBack: stack.pop()
        }
    }

    Component {
        id: kanbanPage

        KanbanScreen {
            onBack: stack.pop()
        }
    }

    Component {
        id: calendarPage

        CalendarScreen {
            onBack: stack.pop()
        }
    }

    Component {
        id: todoFormPage

        TodoFormScreen {
            onBack: stack.pop()
        }
    }

    Component {
        id: focusPage

        FocusScreen {
            onBack: stack.pop()
        }
    }
}

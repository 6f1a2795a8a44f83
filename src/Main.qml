import QtQuick
import QtQuick.Controls.Material
import Orvella

// The application root: one window whose pages stack over the home screen.
ApplicationWindow {
    id: window

    function openPage(name) {
        const pages = {
            "settings": settingsPage
        }
        if (pages[name])
            stack.push(pages[name])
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
            onOpenPage: name => window.openPage(name)
        }
    }

    Component {
        id: settingsPage

        SettingsScreen {
            onBack: stack.pop()
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The menu behind a to-do card's "more" button.
Menu {
    signal editChosen
    signal deleteChosen

    objectName: "moreMenu"

    MenuItem {
        objectName: "editMenuItem"
        text: TodoCardTexts.editMenuText
        Accessible.name: text
        contentItem: MenuRow {
            iconName: "edit"
            iconColor: Theme.primary
            text: TodoCardTexts.editMenuText
            textColor: Theme.textPrimary
        }
        onTriggered: editChosen()
    }

    MenuItem {
        objectName: "deleteMenuItem"
        text: TodoCardTexts.deleteMenuText
        Accessible.name: text
        contentItem: MenuRow {
            iconName: "delete"
            iconColor: TodoCardTexts.deleteColor
            text: TodoCardTexts.deleteMenuText
            textColor: TodoCardTexts.deleteColor
        }
        onTriggered: deleteChosen()
    }

    component MenuRow: RowLayout {
        id: menuRow

        property string iconName
        property color iconColor
        property string text
        property color textColor

        spacing: 12

        Icon {
            name: menuRow.iconName
            size: 20
            color: menuRow.iconColor
        }

        Label {
            text: menuRow.text
            color: menuRow.textColor
            Layout.fillWidth: true
        }
    }
}

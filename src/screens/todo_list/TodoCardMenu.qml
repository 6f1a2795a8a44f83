import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The menu behind a to-do card's "more" button. Modal without dimming the window: a press
// outside only closes it and reaches nothing beneath.
Menu {
    id: menu

    signal editChosen
    signal deleteChosen

    objectName: "moreMenu"
    modal: true
    dim: false

    MenuItem {
        id: editItem

        objectName: "editMenuItem"
        text: qsTr("编辑")
        Accessible.name: text
        contentItem: MenuRow {
            iconName: "pencil"
            iconColor: Theme.primary
            text: editItem.text
            textColor: Theme.textPrimary
        }
        onTriggered: menu.editChosen()
    }

    MenuItem {
        id: deleteItem

        objectName: "deleteMenuItem"
        text: qsTr("删除")
        Accessible.name: text
        contentItem: MenuRow {
            iconName: "delete"
            iconColor: Theme.deleteAction
            text: deleteItem.text
            textColor: Theme.deleteAction
        }
        onTriggered: menu.deleteChosen()
    }

    component MenuRow: RowLayout {
        id: menuRow

        property string iconName
        property color iconColor
        property string text
        property color textColor

        spacing: Theme.spacingMedium

        Icon {
            name: menuRow.iconName
            size: 20
            color: menuRow.iconColor
        }

        Label {
            textFormat: Text.PlainText
            text: menuRow.text
            color: menuRow.textColor
            Layout.fillWidth: true
        }
    }
}

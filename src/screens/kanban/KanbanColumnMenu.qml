import QtQuick
import QtQuick.Controls.Material
import Orvella

// The menu behind a column's three dots: edit the column, or delete it.
Menu {
    id: menu

    signal editChosen
    signal deleteChosen

    objectName: "columnMenu"

    KanbanMenuItem {
        objectName: "editColumnItem"
        iconName: "pencil"
        text: qsTr("编辑")
        onTriggered: menu.editChosen()
    }

    KanbanMenuItem {
        objectName: "deleteColumnItem"
        iconName: "delete"
        text: qsTr("删除")
        onTriggered: menu.deleteChosen()
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// Asks for a new column's name. "添加" and Enter add the trimmed name; a blank name does
// nothing and the dialog stays open.
Dialog {
    id: dialog

    required property KanbanPage kanban

    signal added

    function add() {
        if (!dialog.kanban.addColumn(nameField.text))
            return
        dialog.close()
        dialog.added()
    }

    objectName: "addColumnDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent.width - 32)
    modal: true
    title: qsTr("添加分组")
    Material.background: Theme.surface
    onOpened: nameField.forceActiveFocus()

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Theme.spacingTiny

        LimitedTextField {
            id: nameField

            objectName: "newColumnNameField"
            placeholderText: qsTr("分组名称")
            selectByMouse: true
            Accessible.name: qsTr("分组名称")
            Layout.fillWidth: true
            onAccepted: dialog.add()
        }

        CutNotice {
            field: nameField
            Layout.fillWidth: true
        }
    }

    footer: DialogButtonBox {
        Material.background: "transparent"

        Button {
            objectName: "cancelAddColumnButton"
            text: qsTr("取消")
            flat: true
            Accessible.name: text
            onClicked: dialog.close()
        }

        Button {
            objectName: "confirmAddColumnButton"
            text: qsTr("添加")
            flat: true
            Accessible.name: text
            onClicked: dialog.add()
        }
    }
}

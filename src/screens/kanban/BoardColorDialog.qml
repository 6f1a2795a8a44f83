pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvella

// The board's background colours as swatches; the current one is marked. A tap sets or
// clears the background and closes the dialog.
Dialog {
    id: dialog

    required property KanbanPage kanban

    function openPicker() {
        dialog.kanban.openBackgroundPicker()
        dialog.open()
    }

    objectName: "boardColorDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent.width - 32)
    contentHeight: swatches.contentHeight
    modal: true
    title: qsTr("设置背景颜色")
    Material.background: Theme.surface

    KanbanSwatchGrid {
        id: swatches

        objectName: "boardSwatches"
        anchors.fill: parent
        model: dialog.kanban.backgroundChooser
        swatchSize: 40
        noColorFill: "transparent"
        noColorIcon: "cancel"
        noColorIconAlways: true
        delegate: KanbanSwatch {
            grid: swatches
            onChosen: (index) => {
                dialog.close()
                dialog.kanban.chooseBackground(index)
            }
        }
    }

    footer: DialogButtonBox {
        Material.background: "transparent"

        Button {
            objectName: "cancelBoardColorButton"
            text: qsTr("取消")
            flat: true
            Accessible.name: text
            onClicked: dialog.close()
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// What a board without columns shows: "暂无分组" and a button that adds the first column.
// Made only while the board is empty.
ColumnLayout {
    id: block

    required property KanbanPage kanban

    signal addColumnClicked

    objectName: "emptyBoard"
    spacing: Theme.spacingMedium

    Icon {
        name: "trello"
        size: 72
        color: block.kanban.backgroundIsDark ? Qt.alpha(Theme.kanbanOnDark, 0.5)
                                             : Qt.alpha(Theme.primary, 0.3)
        Layout.alignment: Qt.AlignHCenter
    }

    Label {
        objectName: "emptyBoardText"
        textFormat: Text.PlainText
        text: qsTr("暂无分组")
        color: block.kanban.backgroundIsDark ? Theme.kanbanOnDark : Theme.textSecondary
        font.pixelSize: Theme.fontSizeTitle
        Layout.alignment: Qt.AlignHCenter
    }

    Button {
        id: addButton

        objectName: "emptyAddColumnButton"
        text: qsTr("添加分组")
        Material.background: Theme.primary
        Accessible.name: text
        Layout.alignment: Qt.AlignHCenter
        onClicked: block.addColumnClicked()

        contentItem: Row {
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "plus"
                size: 20
                color: Theme.kanbanOnDark
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: addButton.text
                color: Theme.kanbanOnDark
                font.weight: Font.Medium
            }
        }
    }
}

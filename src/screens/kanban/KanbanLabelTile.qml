import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvella

// One label in the label manager: its colour, its name, and the edit and delete buttons.
Rectangle {
    id: tile

    required property int index
    required property string labelId
    required property string name
    required property color labelColor
    required property KanbanSheetList list

    signal editClicked(string labelId)
    signal deleteClicked(string labelId)

    objectName: "labelTile" + index
    x: 16
    width: list.width - 32
    height: 56
    radius: Theme.radius
    color: Theme.card
    border.width: 1
    border.color: Theme.kanbanCardOutline
    Accessible.name: name

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: Theme.spacingMedium

        Rectangle {
            implicitWidth: 24
            implicitHeight: 24
            radius: Theme.radiusTiny
            color: tile.labelColor
            border.width: 1
            border.color: Qt.alpha(Theme.outline, 0.2)
        }

        Label {
            objectName: "labelName"
            textFormat: Text.PlainText
            text: tile.name
            color: Theme.textOnSurface
            font.pixelSize: Theme.fontSizeLarge
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        IconButton {
            objectName: "editLabelButton"
            iconName: "pencil"
            iconColor: Theme.primary
            tip: qsTr("编辑")
            onClicked: tile.editClicked(tile.labelId)
        }

        IconButton {
            objectName: "deleteLabelButton"
            iconName: "delete-outline"
            iconColor: Theme.error
            tip: qsTr("删除")
            onClicked: tile.deleteClicked(tile.labelId)
        }
    }
}

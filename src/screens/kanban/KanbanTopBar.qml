import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The board page's title bar: the back arrow, the board's icon and title in the middle, and
// the archive, background, labels and add-column buttons on the right.
ToolBar {
    id: bar

    signal back
    signal archiveClicked
    signal backgroundClicked
    signal labelsClicked
    signal addColumnClicked

    Material.background: Theme.surface
    Material.elevation: 0
    height: Theme.titleBarHeight

    IconButton {
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow-left"
        iconColor: Theme.textPrimary
        tip: qsTr("返回")
        onClicked: bar.back()
    }

    RowLayout {
        anchors.centerIn: parent
        spacing: 8

        Rectangle {
            implicitWidth: 28
            implicitHeight: 28
            radius: 8
            color: Theme.kanbanBadge

            Icon {
                anchors.centerIn: parent
                name: "trello"
                size: 18
                color: Theme.primary
            }
        }

        Label {
            objectName: "kanbanTitle"
            text: qsTr("看板")
            color: Theme.textPrimary
            font.pixelSize: 18
            font.weight: Font.Medium
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            objectName: "archiveButton"
            implicitWidth: 36
            iconName: "archive"
            tip: qsTr("已归档")
            onClicked: bar.archiveClicked()
        }

        IconButton {
            objectName: "backgroundButton"
            implicitWidth: 36
            iconName: "palette"
            tip: qsTr("背景颜色")
            onClicked: bar.backgroundClicked()
        }

        IconButton {
            objectName: "labelsButton"
            implicitWidth: 36
            iconName: "label"
            tip: qsTr("管理标签")
            onClicked: bar.labelsClicked()
        }

        IconButton {
            objectName: "addColumnButton"
            implicitWidth: 36
            iconName: "plus"
            tip: qsTr("添加分组")
            onClicked: bar.addColumnClicked()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}

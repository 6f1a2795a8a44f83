import QtQuick
import QtQuick.Controls.Material
import Orvella

// The title bar of a full-window page: a back arrow and the centred title.
ToolBar {
    id: header

    property string title

    signal back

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
        onClicked: header.back()
    }

    Label {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: header.title
        color: Theme.textPrimary
        font.pixelSize: Theme.fontSizeHeading
        font.weight: Font.Medium
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}

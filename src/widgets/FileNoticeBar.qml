import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The window's word on the data files (FileNotices): a save that fails, for as long as it
// fails, and news to read once, which "知道了" puts away. It sits above every page and moves
// them down rather than covering their headers.
Rectangle {
    id: bar

    objectName: "fileNoticeBar"
    visible: FileNotices.text.length > 0
    implicitHeight: visible ? row.implicitHeight + Theme.spacing : 0
    color: Theme.noticeBackground

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing / 2
        spacing: Theme.spacing / 2

        Icon {
            name: "alert-circle-outline"
            color: Theme.noticeIcon
            Layout.alignment: Qt.AlignTop
        }

        Label {
            objectName: "fileNoticeText"
            text: FileNotices.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.noticeText
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        Button {
            objectName: "fileNoticeDismiss"
            visible: FileNotices.dismissible
            flat: true
            text: qsTr("知道了")
            Material.foreground: Theme.noticeText
            Layout.alignment: Qt.AlignVCenter
            Accessible.name: text
            onClicked: FileNotices.dismiss()
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The orange band across the top of the focusing to-do's card while its session is active:
// running or paused, the time left and the time focused since the last save. It follows the
// session's every tick.
Rectangle {
    id: banner

    property real cornerRadius: 12
    readonly property string stateText: view.running ? qsTr("专注中") : qsTr("已暂停")

    objectName: "focusBanner"
    implicitHeight: 40
    radius: cornerRadius
    color: view.running ? Theme.focusAccent : Theme.focusPaused
    Accessible.role: Accessible.StaticText
    Accessible.name: stateText + " " + view.remainingText + " " + view.elapsedText

    FocusBannerView {
        id: view

        store: TodoProvider
    }

    // Only the top corners follow the card's; the bottom edge runs straight into the card.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: banner.cornerRadius
        color: banner.color
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6

        Icon {
            name: view.running ? "timer" : "pause-circle-outline"
            size: 18
            color: "white"
        }

        Label {
            objectName: "focusBannerState"
            textFormat: Text.PlainText
            text: banner.stateText
            color: "white"
            font.pixelSize: Theme.fontSizeMedium
            font.bold: true
            Layout.fillWidth: true
        }

        Rectangle {
            implicitWidth: pillRow.implicitWidth + 16
            implicitHeight: pillRow.implicitHeight + 6
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.2)

            Row {
                id: pillRow

                anchors.centerIn: parent
                spacing: Theme.spacingTiny

                Icon {
                    name: "timer-sand-empty"
                    size: 14
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    objectName: "focusBannerRemaining"
                    textFormat: Text.PlainText
                    text: view.remainingText
                    color: "white"
                    font.family: "monospace"
                    font.pixelSize: Theme.fontSizeBody
                    font.bold: true
                }
            }
        }

        Label {
            objectName: "focusBannerElapsed"
            textFormat: Text.PlainText
            text: view.elapsedText
            color: Qt.rgba(1, 1, 1, 0.9)
            font.pixelSize: Theme.fontSizeSmall
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The orange band across the top of the focusing to-do's card while its session is active:
// running or paused, the time left and the time focused since the last save. It reads its
// texts again every second while it exists, and on every change of the store.
Rectangle {
    id: banner

    property real cornerRadius: 12
    // Counted up by every refresh, which makes the binding below read the session again.
    property int revision: 0
    readonly property var texts: revision >= 0 ? TodoCardTexts.focusBanner() : ({})

    function refresh() {
        ++revision
    }

    objectName: "focusBanner"
    implicitHeight: 40
    radius: cornerRadius
    color: texts.background
    Accessible.role: Accessible.StaticText
    Accessible.name: texts.stateText + " " + texts.remainingText + " " + texts.elapsedText

    // Only the top corners follow the card's; the bottom edge runs straight into the card.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: banner.cornerRadius
        color: banner.color
    }

    Timer {
        interval: 1000
        running: banner.visible
        repeat: true
        onTriggered: banner.refresh()
    }

    Connections {
        target: TodoProvider

        function onChanged() {
            banner.refresh()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6

        Icon {
            name: banner.texts.running ? "timer" : "pause_circle_outline"
            size: 18
            color: "white"
        }

        Label {
            objectName: "focusBannerState"
            text: banner.texts.stateText
            color: "white"
            font.pixelSize: 14
            font.bold: true
            Layout.fillWidth: true
        }

        Rectangle {
            implicitWidth: pillRow.implicitWidth + 16
            implicitHeight: pillRow.implicitHeight + 6
            radius: height / 2
            color: banner.texts.pillColor

            Row {
                id: pillRow

                anchors.centerIn: parent
                spacing: 4

                Icon {
                    name: "hourglass_empty"
                    size: 14
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    objectName: "focusBannerRemaining"
                    text: banner.texts.remainingText
                    color: "white"
                    font.family: "monospace"
                    font.pixelSize: 13
                    font.bold: true
                }
            }
        }

        Label {
            objectName: "focusBannerElapsed"
            text: banner.texts.elapsedText
            color: banner.texts.elapsedColor
            font.pixelSize: 12
        }
    }
}

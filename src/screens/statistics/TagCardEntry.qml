import QtQuick
import Orvella

// One to-do inside an open tag card. It looks done when the to-do is done or was done on any
// day, but its title is struck through only when the to-do itself is completed.
Item {
    id: entry

    property string todoId
    property string title
    property color todoColor
    property bool done
    property bool struck
    property bool repeats
    property string repeatCountText
    property string focusText
    property string completionText

    implicitHeight: frame.height + 8
    Accessible.role: Accessible.ListItem
    Accessible.name: title

    Rectangle {
        id: frame

        x: Theme.spacing
        width: entry.width - 2 * Theme.spacing
        height: content.implicitHeight + 20
        radius: Theme.radiusSmall
        color: Qt.alpha(entry.done ? Theme.statsGreen : Theme.statsGrey, 0.03)
        border.color: entry.done ? Qt.alpha(Theme.statsGreen, 0.2) : Qt.alpha(Theme.statsGrey, 0.15)

        Column {
            id: content

            x: 10
            y: 10
            width: frame.width - 20
            spacing: Theme.spacingTiny

            Item {
                width: parent.width
                height: 24

                Rectangle {
                    id: colorBar

                    width: 4
                    height: parent.height
                    radius: Theme.radiusHairline
                    color: entry.todoColor
                }

                Icon {
                    id: doneIcon

                    objectName: "entryDoneIcon"
                    x: colorBar.width + 8
                    anchors.verticalCenter: parent.verticalCenter
                    name: entry.done ? "check-circle" : "circle-outline"
                    size: 18
                    color: entry.done ? Theme.statsGreen : Theme.statsGrey
                }

                Text {
                    objectName: "entryTitle"
                    anchors.left: doneIcon.right
                    anchors.leftMargin: 6
                    anchors.right: badge.visible ? badge.left : parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: entry.title
                    elide: Text.ElideRight
                    color: entry.struck ? Theme.statsGrey : Theme.textPrimary
                    font.strikeout: entry.struck
                    font.pixelSize: Theme.fontSizeMedium
                }

                RepeatBadge {
                    id: badge

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: entry.repeats
                    showsIcon: false
                    text: entry.repeatCountText
                }
            }

            Text {
                x: 12
                width: parent.width - x
                textFormat: Text.PlainText
                text: qsTr("ID: %1").arg(entry.todoId)
                elide: Text.ElideRight
                color: Theme.textHint
                font.family: "monospace"
                font.pixelSize: Theme.fontSizeTiny
            }

            Row {
                x: 12
                spacing: Theme.spacingTiny

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "timer"
                    size: 14
                    color: Theme.statsOrange
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: entry.focusText
                    color: Theme.statsOrange
                    font.pixelSize: Theme.fontSizeSmall
                }

                Item {
                    width: 8
                    height: 1
                    visible: entry.completionText.length > 0
                }

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: entry.completionText.length > 0
                    name: "check-circle"
                    size: 14
                    color: Theme.statsGreen
                }

                Text {
                    objectName: "entryCompletion"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: entry.completionText.length > 0
                    textFormat: Text.PlainText
                    text: entry.completionText
                    color: Theme.statsGreen
                    font.pixelSize: Theme.fontSizeSmall
                }
            }
        }
    }
}

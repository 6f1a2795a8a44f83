import QtQuick
import Orvella

// One completed to-do in the card that ends the charts tab: its colour, title and id, how
// often a repeating one was done, its focus time and completion, and its tags.
CardSlice {
    id: entry

    required property string todoId
    required property string title
    required property color todoColor
    required property bool repeats
    required property string repeatCountText
    required property string focusText
    required property string completionText
    required property var tagChips

    implicitHeight: frame.height + 8
    Accessible.role: Accessible.ListItem
    Accessible.name: title

    Rectangle {
        id: frame

        x: Theme.spacing
        width: entry.width - 2 * Theme.spacing
        height: content.implicitHeight + 24
        radius: Theme.radiusSmall
        color: Theme.statsEntryBackground

        Column {
            id: content

            x: 12
            y: 12
            width: frame.width - 24
            spacing: 10

            Item {
                width: parent.width
                height: Math.max(titleColumn.implicitHeight, badge.implicitHeight)

                Rectangle {
                    width: 4
                    height: parent.height
                    radius: Theme.radiusHairline
                    color: entry.todoColor
                }

                Column {
                    id: titleColumn

                    x: 12
                    width: parent.width - x - (badge.visible ? badge.width + 8 : 0)
                    spacing: 2

                    Text {
                        width: parent.width
                        textFormat: Text.PlainText
                        text: entry.title
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontSizeMedium
                        font.weight: Font.Medium
                    }

                    // Wrapped, never cut: beside a repeat badge a narrow window has no room
                    // for the whole id on one line.
                    Text {
                        objectName: "todoIdText"
                        width: parent.width
                        textFormat: Text.PlainText
                        text: qsTr("ID: %1").arg(entry.todoId)
                        wrapMode: Text.WrapAnywhere
                        color: Theme.textHint
                        font.family: "monospace"
                        font.pixelSize: Theme.fontSizeTiny
                    }
                }

                RepeatBadge {
                    id: badge

                    objectName: "repeatBadge"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: entry.repeats
                    text: entry.repeatCountText
                }
            }

            Row {
                spacing: Theme.spacingSmall

                TaskStatChip {
                    iconName: "timer"
                    tint: Theme.statsOrange
                    value: entry.focusText
                    label: qsTr("专注时间")
                }

                TaskStatChip {
                    objectName: "completionChip"
                    visible: entry.completionText.length > 0
                    iconName: "check-circle"
                    tint: Theme.statsGreen
                    value: entry.completionText
                    label: qsTr("完成时间")
                }
            }

            Flow {
                width: parent.width
                visible: entry.tagChips.length > 0
                spacing: 6

                Repeater {
                    model: entry.tagChips

                    Rectangle {
                        id: tagChip

                        required property string modelData

                        width: tagText.implicitWidth + 16
                        height: 22
                        radius: 11
                        color: Qt.alpha(Theme.primary, 0.1)

                        Text {
                            id: tagText

                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: tagChip.modelData
                            color: Theme.primary
                            font.pixelSize: Theme.fontSizeCaption
                        }
                    }
                }
            }
        }
    }
}

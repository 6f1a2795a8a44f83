import QtQuick
import QtQuick.Controls
import Orvella

// The head of a tag card or of the "未分类" card: tapping it opens or closes the card. An open
// tag card adds its progress and three figures below.
Column {
    id: header

    property bool isTag: true
    property string tag
    property bool expanded
    property string summaryText
    property real progress
    property string progressText
    property int totalTasks
    property int completedTasks
    property string durationText

    signal toggled

    bottomPadding: expanded ? 8 : 0

    Item {
        width: header.width
        height: 68

        AbstractButton {
            objectName: header.isTag ? "tagCard_" + header.tag : "untaggedCard"
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: label.text
            Accessible.checkable: true
            Accessible.checked: header.expanded
            onClicked: header.toggled()
        }

        Rectangle {
            id: iconSquare

            x: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: Theme.radiusMedium
            color: Qt.alpha(header.isTag ? Theme.statsBlue : Theme.statsGrey, 0.1)

            Icon {
                anchors.centerIn: parent
                name: header.isTag ? "label" : "label-off"
                size: 22
                color: header.isTag ? Theme.statsBlue : Theme.statsGrey
            }
        }

        Column {
            anchors.left: iconSquare.right
            anchors.leftMargin: 12
            anchors.right: arrow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                id: label

                width: parent.width
                textFormat: Text.PlainText
                text: header.isTag ? header.tag : qsTr("未分类")
                elide: Text.ElideRight
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeLarge
                font.bold: true
            }

            Text {
                objectName: "tagSummary"
                width: parent.width
                textFormat: Text.PlainText
                text: header.summaryText
                elide: Text.ElideRight
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeSmall
            }
        }

        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: header.expanded ? "chevron-up" : "chevron-down"
            color: Theme.textSecondary
        }
    }

    Column {
        x: Theme.spacing
        width: header.width - 2 * Theme.spacing
        visible: header.isTag && header.expanded
        spacing: Theme.spacingMedium
        bottomPadding: 4

        Row {
            width: parent.width
            spacing: Theme.spacingSmall

            Text {
                id: progressLabel

                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTr("完成进度:")
                color: Theme.textBody
                font.pixelSize: Theme.fontSizeSmall
            }

            Rectangle {
                objectName: "progressTrack"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - progressLabel.width - progressText.width - 2 * parent.spacing
                height: 8
                radius: Theme.radiusMini
                color: Theme.statsProgressTrack

                Rectangle {
                    objectName: "progressFill"
                    width: parent.width * header.progress
                    height: parent.height
                    radius: Theme.radiusMini
                    color: Theme.statsGreen
                }
            }

            Text {
                id: progressText

                objectName: "progressText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: header.progressText
                color: Theme.textBody
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
            }
        }

        Row {
            width: parent.width

            MiniStat {
                width: parent.width / 3
                iconName: "clipboard-text-outline"
                value: header.totalTasks
                label: qsTr("任务")
            }

            MiniStat {
                width: parent.width / 3
                iconName: "check"
                value: header.completedTasks
                label: qsTr("完成")
            }

            MiniStat {
                width: parent.width / 3
                iconName: "timer"
                value: header.durationText
                label: qsTr("专注")
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvella

// One found to-do, under its day's heading when it is the day's first: its colour, title,
// notes and tags, and the rule of a repeating one.
FocusScope {
    id: item

    required property string todoId
    required property string title
    required property string notes
    required property string tagsText
    required property color color
    required property string dayHeading
    required property bool startsDay
    required property int repeatRule

    readonly property var ruleNames: [qsTr("不重复"), qsTr("每日"), qsTr("每周"), qsTr("每月"), qsTr("每年")]

    signal chosen(string todoId)

    objectName: "searchResult_" + todoId
    implicitHeight: result.y + result.height + 8

    Label {
        id: heading

        objectName: "dayHeading"
        visible: item.startsDay
        topPadding: 8
        bottomPadding: 6
        textFormat: Text.PlainText
        text: item.dayHeading
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSizeBody
        font.bold: true
    }

    T.ItemDelegate {
        id: result

        objectName: "resultButton"
        y: heading.visible ? heading.implicitHeight : 0
        width: item.width
        implicitHeight: content.implicitHeight + 24
        focus: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: item.repeatRule > 0 ? item.title + " " + item.ruleNames[item.repeatRule]
                                             : item.title
        onClicked: item.chosen(item.todoId)
        Keys.onReturnPressed: item.chosen(item.todoId)
        Keys.onEnterPressed: item.chosen(item.todoId)

        background: Rectangle {
            radius: Theme.radius
            color: result.down ? Theme.inputBackground : Theme.surface
            border.width: 1
            border.color: Theme.border

            // The result that Enter opens, however the keyboard reached it: Down from the
            // field moves the focus without a Tab, which visualFocus alone would not show.
            FocusRing {
                radius: Theme.radius + 3
                shown: result.activeFocus
            }
        }

        RowLayout {
            id: content

            x: 12
            y: 12
            width: result.width - 24
            spacing: 10

            Rectangle {
                radius: Theme.radiusHairline
                color: item.color
                Layout.preferredWidth: 4
                Layout.fillHeight: true
            }

            ColumnLayout {
                spacing: Theme.spacingTiny
                Layout.fillWidth: true

                RowLayout {
                    spacing: Theme.spacingSmall
                    Layout.fillWidth: true

                    Label {
                        objectName: "resultTitle"
                        textFormat: Text.PlainText
                        text: item.title
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontSizeLarge
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }

                    Rectangle {
                        objectName: "resultRule"
                        visible: item.repeatRule > 0
                        radius: Theme.radiusMedium
                        color: Qt.alpha(Theme.primary, 0.1)
                        implicitWidth: rule.implicitWidth + 16
                        implicitHeight: 20

                        Row {
                            id: rule

                            anchors.centerIn: parent
                            spacing: 2

                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "repeat"
                                size: 13
                                color: Theme.primary
                            }

                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: item.ruleNames[item.repeatRule]
                                color: Theme.primary
                                font.pixelSize: Theme.fontSizeCaption
                            }
                        }
                    }
                }

                Label {
                    visible: item.notes.length > 0
                    textFormat: Text.PlainText
                    text: item.notes
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSizeBody
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }

                // The to-do's colour only as a mark: the tags themselves are in the secondary
                // text colour, which reads on the card whatever the to-do's colour.
                RowLayout {
                    visible: item.tagsText.length > 0
                    spacing: 6
                    Layout.fillWidth: true

                    Rectangle {
                        objectName: "resultTagMark"
                        implicitWidth: 6
                        implicitHeight: 6
                        radius: 3
                        color: item.color
                    }

                    Label {
                        objectName: "resultTags"
                        textFormat: Text.PlainText
                        text: item.tagsText
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSizeSmall
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}

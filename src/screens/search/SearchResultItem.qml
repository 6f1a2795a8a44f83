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
    required property date day
    required property string dayHeading
    required property bool startsDay
    required property int repeatRule

    readonly property var ruleNames: [qsTr("不重复"), qsTr("每日"), qsTr("每周"), qsTr("每月"), qsTr("每年")]

    signal chosen(string todoId, date day)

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
        font.pixelSize: 13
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
        onClicked: item.chosen(item.todoId, item.day)
        Keys.onReturnPressed: item.chosen(item.todoId, item.day)
        Keys.onEnterPressed: item.chosen(item.todoId, item.day)

        background: Rectangle {
            radius: Theme.radius
            color: result.down ? Theme.inputBackground : Theme.surface
            border.width: result.visualFocus ? 2 : 1
            border.color: result.visualFocus ? Theme.primary : Theme.border
        }

        RowLayout {
            id: content

            x: 12
            y: 12
            width: result.width - 24
            spacing: 10

            Rectangle {
                radius: 2
                color: item.color
                Layout.preferredWidth: 4
                Layout.fillHeight: true
            }

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true

                RowLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    Label {
                        objectName: "resultTitle"
                        textFormat: Text.PlainText
                        text: item.title
                        color: Theme.textPrimary
                        font.pixelSize: 15
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }

                    Rectangle {
                        objectName: "resultRule"
                        visible: item.repeatRule > 0
                        radius: 10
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
                                font.pixelSize: 11
                            }
                        }
                    }
                }

                Label {
                    visible: item.notes.length > 0
                    textFormat: Text.PlainText
                    text: item.notes
                    color: Theme.textSecondary
                    font.pixelSize: 13
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }

                Label {
                    visible: item.tagsText.length > 0
                    textFormat: Text.PlainText
                    text: item.tagsText
                    color: item.color
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
    }
}

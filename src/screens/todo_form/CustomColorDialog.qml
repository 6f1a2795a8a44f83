pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// Mixes an opaque colour from red, green and blue. openWith(color) starts from the given
// colour; colorChosen(color) follows "确定", while "取消" leaves everything as it was.
Dialog {
    id: dialog

    signal colorChosen(color chosen)

    function openWith(startColor) {
        mixer.startFrom(startColor)
        open()
    }

    objectName: "customColorDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 32, 360)
    modal: true
    title: qsTr("自定义颜色")
    Material.background: Theme.surface

    onAccepted: dialog.colorChosen(mixer.color)

    CustomColorMixer {
        id: mixer
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacingMedium

        Rectangle {
            objectName: "mixedColorCircle"
            width: 80
            height: 80
            radius: 40
            color: mixer.color
            border.width: 2
            border.color: Theme.mixedColorRing
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            objectName: "hexLabel"
            textFormat: Text.PlainText
            text: mixer.hexText
            font.family: "monospace"
            font.bold: true
            font.pixelSize: Theme.fontSizeHeading
            color: Theme.textPrimary
            Layout.alignment: Qt.AlignHCenter
        }

        ComponentSlider {
            objectName: "redSlider"
            letter: "R"
            tint: "red"
            amount: mixer.red
            onSlid: position => mixer.setRed(position)
        }

        ComponentSlider {
            objectName: "greenSlider"
            letter: "G"
            tint: "green"
            amount: mixer.green
            onSlid: position => mixer.setGreen(position)
        }

        ComponentSlider {
            objectName: "blueSlider"
            letter: "B"
            tint: "blue"
            amount: mixer.blue
            onSlid: position => mixer.setBlue(position)
        }

        Label {
            textFormat: Text.PlainText
            text: qsTr("快速选择")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSizeSmall
        }

        Flow {
            spacing: Theme.spacingSmall
            Layout.fillWidth: true

            Repeater {
                model: mixer.quickChoices

                ColorCircle {
                    required property int index
                    required property color modelData

                    objectName: "quickChoice_" + index
                    implicitWidth: 30
                    implicitHeight: 30
                    fill: modelData
                    Accessible.name: qsTr("快速选择 %1").arg(index + 1)
                    onClicked: mixer.startFrom(modelData)
                }
            }
        }
    }

    footer: DialogButtonBox {
        Material.background: "transparent"

        Button {
            objectName: "customColorCancelButton"
            text: qsTr("取消")
            flat: true
            Accessible.name: text
            onClicked: dialog.reject()
        }

        Button {
            objectName: "customColorOkButton"
            text: qsTr("确定")
            flat: true
            Accessible.name: text
            onClicked: dialog.accept()
        }
    }

    component ComponentSlider: RowLayout {
        id: row

        property string letter
        property color tint
        property int amount

        signal slid(real position)

        spacing: Theme.spacingSmall
        Layout.fillWidth: true

        Rectangle {
            width: 24
            height: 24
            radius: Theme.radius
            color: row.tint

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: row.letter
                color: "white"
                font.bold: true
            }
        }

        Slider {
            objectName: row.objectName + "Control"
            from: 0
            to: 255
            value: row.amount
            Material.accent: row.tint
            Accessible.name: row.letter
            Layout.fillWidth: true
            onMoved: row.slid(value)
        }

        Label {
            textFormat: Text.PlainText
            text: row.amount
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 32
        }
    }
}

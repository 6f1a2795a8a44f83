import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// One channel of the custom colour: its line ("红色: 128", or the name with the value beside
// it) above a slider from 0 to 1, in the theme's accent or tinted.
ColumnLayout {
    id: channel

    property string text
    // When set, the line shows `text` as the name and this beside it.
    property string valueText
    property color tint: Theme.primary
    property alias value: slider.value

    signal moved

    spacing: 0
    Layout.fillWidth: true

    RowLayout {
        Layout.fillWidth: true

        Label {
            objectName: "sliderText"
            textFormat: Text.PlainText
            text: channel.text
            font.pixelSize: Theme.fontSizeBody
            Layout.fillWidth: true
        }

        Label {
            objectName: "sliderValue"
            visible: channel.valueText.length > 0
            textFormat: Text.PlainText
            text: channel.valueText
            font.pixelSize: Theme.fontSizeBody
        }
    }

    Slider {
        id: slider

        objectName: "slider"
        from: 0
        to: 1
        Material.accent: channel.tint
        Accessible.name: channel.text
        Layout.fillWidth: true
        onMoved: channel.moved()
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// One channel of the custom colour: its line ("红色: 128") above a slider from 0 to 1.
ColumnLayout {
    id: channel

    property string text
    property alias value: slider.value

    signal moved

    spacing: 0
    Layout.fillWidth: true

    Label {
        objectName: "sliderText"
        text: channel.text
        font.pixelSize: 13
    }

    Slider {
        id: slider

        from: 0
        to: 1
        Accessible.name: channel.text
        Layout.fillWidth: true
        onMoved: channel.moved()
    }
}

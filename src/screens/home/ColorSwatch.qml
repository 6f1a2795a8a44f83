import QtQuick
import Orvella

// A round colour choice; the chosen one has a dark ring, a soft glow and a white tick.
Item {
    id: swatch

    property color swatchColor
    property bool selected

    signal chosen

    implicitWidth: 32
    implicitHeight: 32
    Accessible.role: Accessible.RadioButton
    Accessible.name: swatchColor.toString()
    Accessible.checked: selected
    Accessible.onPressAction: swatch.chosen()

    Rectangle {
        visible: swatch.selected
        anchors.centerIn: parent
        width: parent.width + 8
        height: width
        radius: width / 2
        color: Qt.alpha(swatch.swatchColor, 0.3)
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: swatch.swatchColor
        border.width: swatch.selected ? 2 : 0
        border.color: Theme.textPrimary

        Icon {
            visible: swatch.selected
            anchors.centerIn: parent
            name: "check"
            size: 18
            color: "white"
        }
    }

    // The press ends here, as on a button: a handler's default passive grab would let it go
    // on to what lies under the popup.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: swatch.chosen()
    }
}

import QtQuick
import Orvella

// The ring round a control that the keyboard has reached: two pixels of the theme's primary
// colour just outside the control's edge. The control passes its visualFocus.
Rectangle {
    property bool shown

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -3
    radius: Math.min(width, height) / 2
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: shown
}

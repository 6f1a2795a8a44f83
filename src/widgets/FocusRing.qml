import QtQuick
import Orvella

// The ring round a control that the keyboard has reached: two pixels of the theme's primary
// colour just outside the control's edge, with a white line inside them, so that the ring shows
// on a control of any colour, the primary's own included. The control passes its visualFocus.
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

    Rectangle {
        objectName: "focusRingInner"
        anchors.fill: parent
        anchors.margins: parent.border.width
        radius: Math.max(0, parent.radius - parent.border.width)
        color: "transparent"
        border.width: 1
        border.color: Theme.focusRingInner
    }
}

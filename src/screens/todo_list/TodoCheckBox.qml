import QtQuick
import QtQuick.Templates as T
import Orvella

// The tick box of a to-do card, drawn in the to-do's colour. A plain template with a drawn
// box: every card on screen has one, and the styled check box costs several times as much
// to create.
T.CheckBox {
    id: box

    property color tint: Theme.primary

    implicitWidth: 48
    implicitHeight: 48
    padding: 0
    hoverEnabled: true

    background: Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: box.pressed ? Qt.alpha(box.tint, 0.18)
             : box.hovered || box.visualFocus ? Qt.alpha(box.tint, 0.1)
             : "transparent"
    }

    indicator: Rectangle {
        x: (box.width - width) / 2
        y: (box.height - height) / 2
        width: 18
        height: 18
        radius: Theme.radiusHairline
        color: box.checked ? box.tint : "transparent"
        border.width: box.checked ? 0 : 2
        border.color: Theme.textSecondary

        Icon {
            anchors.centerIn: parent
            visible: box.checked
            name: "check"
            size: 16
            color: "white"
        }
    }

    FocusRing {
        shown: box.visualFocus
        anchors.margins: 2
    }
}

import QtQuick
import QtQuick.Controls
import Orvella

// One colour to pick: a filled circle with a thin light-grey ring, or, when marked as the
// chosen one, a black ring, a white check mark and a soft glow of its own colour.
AbstractButton {
    id: circle

    property color fill
    property bool marked

    implicitWidth: 36
    implicitHeight: 36
    Accessible.checkable: true
    Accessible.checked: marked

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 8
            height: width
            radius: width / 2
            color: circle.fill
            opacity: 0.35
            visible: circle.marked
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: circle.fill
            border.width: circle.marked ? 2 : 1
            border.color: circle.marked ? Theme.colorRingChosen : Theme.colorRing
        }
    }

    contentItem: Icon {
        name: "check"
        size: 20
        color: "white"
        visible: circle.marked
    }

    FocusRing {
        shown: circle.visualFocus
        anchors.margins: -6
    }
}

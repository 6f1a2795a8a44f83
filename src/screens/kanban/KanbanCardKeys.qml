import QtQuick
import Orvella

// What a card is to the keyboard: Tab reaches it, Enter or Space opens it, and while it holds
// the focus a ring goes round it, inside the card's edge because the card's row clips what
// lies beyond. It draws nothing otherwise and takes no clicks, so the card's own tap and drag
// stay as they are. One item per card keeps a column of cards quick to build.
Item {
    id: keys

    // The card as assistive technology names it.
    required property string name

    signal activated

    objectName: "cardKeys"
    anchors.fill: parent
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: keys.activated()
    Keys.onReturnPressed: keys.activated()
    Keys.onEnterPressed: keys.activated()
    Keys.onSpacePressed: keys.activated()

    FocusRing {
        anchors.margins: 0
        radius: Theme.radius
        shown: keys.activeFocus
    }
}

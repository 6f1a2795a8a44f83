import QtQuick
import Orvella

// What a card is to the keyboard: Tab reaches it, Enter or Space opens it, and while it holds
// the focus a ring in the theme's primary colour goes round it. It draws nothing otherwise and
// takes no clicks, so the card's own tap and drag stay as they are. One item per card keeps a
// column of cards quick to build.
Rectangle {
    id: keys

    // The card as assistive technology names it.
    required property string name

    signal activated

    objectName: "cardKeys"
    // Inside the card's edge: the card's row clips what lies beyond it.
    anchors.fill: parent
    radius: 12
    color: "transparent"
    border.width: activeFocus ? 2 : 0
    border.color: Theme.primary
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: keys.activated()
    Keys.onReturnPressed: keys.activated()
    Keys.onEnterPressed: keys.activated()
    Keys.onSpacePressed: keys.activated()
}

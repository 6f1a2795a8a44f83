import QtQuick
import QtQuick.Controls

// The tooltip of a card's drag icon, over the icon while the mouse is on the card.
Item {
    ToolTip.visible: hover.hovered
    ToolTip.text: qsTr("拖拽移动")

    HoverHandler {
        id: hover
    }
}

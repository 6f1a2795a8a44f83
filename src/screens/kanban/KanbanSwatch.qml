import QtQuick
import Orvella

// One swatch of a KanbanSwatchGrid, which gives its size and looks. Tab reaches it, and Space or
// Enter chooses it.
Rectangle {
    id: swatch

    required property int index
    required property bool hasColor
    required property color swatchColor
    required property bool swatchIsDark
    required property bool marked
    required property KanbanSwatchGrid grid

    readonly property bool showsNoColorIcon: !hasColor && (!marked || grid.noColorIconAlways)

    signal chosen(int index)

    function choose() {
        swatch.chosen(swatch.index)
    }

    objectName: "swatch" + index
    width: grid.swatchSize
    height: width
    radius: width / 5
    color: hasColor ? swatchColor : grid.noColorFill
    border.width: marked ? grid.markedBorderWidth : 1
    border.color: marked ? grid.markedBorderColor : Theme.kanbanSwatchBorder
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: hasColor ? swatchColor.toString() : qsTr("无颜色")
    Accessible.onPressAction: swatch.choose()
    Keys.onSpacePressed: swatch.choose()
    Keys.onReturnPressed: swatch.choose()
    Keys.onEnterPressed: swatch.choose()

    Icon {
        anchors.centerIn: parent
        visible: swatch.marked && !swatch.showsNoColorIcon
        name: "check"
        size: Math.round(swatch.width * 0.6)
        color: swatch.swatchIsDark || swatch.grid.whiteCheck ? Theme.kanbanOnDark : Theme.primary
    }

    Icon {
        objectName: "noColorIcon"
        anchors.centerIn: parent
        visible: swatch.showsNoColorIcon
        name: swatch.grid.noColorIcon
        size: Math.round(swatch.width * 0.6)
        color: Theme.textOnSurfaceVariant
    }

    FocusRing {
        shown: swatch.activeFocus
        radius: swatch.radius + 3
    }

    // The press ends here, as on a button: a handler's default passive grab would let it go
    // on to the card under the dialog, whose own tap then fired with this one.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: swatch.choose()
    }
}

import QtQuick
import Orvella

// One swatch of a KanbanSwatchGrid. Tab reaches it, and Space or Enter chooses it.
Rectangle {
    id: swatch

    required property int index
    required property bool hasColor
    required property color swatchColor
    required property bool swatchIsDark
    required property bool marked

    readonly property KanbanSwatchGrid grid: GridView.view as KanbanSwatchGrid
    readonly property bool showsNoColorIcon: !hasColor
                                             && (!marked || (grid && grid.noColorIconAlways))

    function choose() {
        if (swatch.grid)
            swatch.grid.swatchTapped(swatch.index)
    }

    objectName: "swatch" + index
    width: grid ? grid.swatchSize : 0
    height: width
    radius: width / 5
    color: hasColor ? swatchColor : (grid ? grid.noColorFill : "transparent")
    border.width: marked ? (grid ? grid.markedBorderWidth : 2) : 1
    border.color: marked ? (grid ? grid.markedBorderColor : Theme.primary) : Theme.kanbanSwatchBorder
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
        color: swatch.swatchIsDark || (swatch.grid && swatch.grid.whiteCheck) ? Theme.kanbanOnDark
                                                                              : Theme.primary
    }

    Icon {
        objectName: "noColorIcon"
        anchors.centerIn: parent
        visible: swatch.showsNoColorIcon
        name: swatch.grid ? swatch.grid.noColorIcon : ""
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

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvella

// The panel that slides up from the bottom of the window over the board, modal, with rounded
// top corners and a grab bar. It opens at a share of the window's height; dragging the grab
// bar or the header makes it taller or shorter within its range, and letting go below the
// lowest height, or tapping outside, closes it. A panel lays its content out below the bar,
// above the parts declared here.
Popup {
    id: sheet

    required property KanbanPage kanban
    property real openFraction: 0.6
    property real minFraction: 0.4
    property real maxFraction: 0.9
    // The panel's content lies below the grab bar; the top of the content, as high as its
    // header, also drags the panel.
    readonly property real grabHeight: 24
    property real headerHeight: 56
    property real sheetHeight
    property real dragStartHeight
    property real dragStartY

    parent: Overlay.overlay
    x: 0
    y: parent.height - height
    width: parent.width
    height: sheetHeight
    modal: true
    // Tab then moves within the panel, not through the board behind it.
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: sheet.sheetHeight = sheet.parent.height * sheet.openFraction

    background: Rectangle {
        radius: Theme.radiusLarge
        color: Theme.surface

        // Squares off the lower corners; only the top is rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    // A mouse area, not a drag handler: a handler's press is passive and goes on to the
    // board's cards beneath the panel, whose tap then opens a dialog on release.
    MouseArea {
        id: resizeZone

        objectName: "sheetResizeZone"
        width: parent.width
        height: sheet.grabHeight + sheet.headerHeight
        cursorShape: resizeZone.pressed ? Qt.ClosedHandCursor : Qt.ArrowCursor
        Accessible.role: Accessible.Grip
        Accessible.name: qsTr("拖动以调整面板高度")
        onPressed: (mouse) => {
            sheet.dragStartHeight = sheet.height
            sheet.dragStartY = resizeZone.mapToItem(null, mouse.x, mouse.y).y
        }
        onPositionChanged: (mouse) => {
            const dy = resizeZone.mapToItem(null, mouse.x, mouse.y).y - sheet.dragStartY
            sheet.sheetHeight = sheet.kanban.sheetHeight(sheet.dragStartHeight, dy, sheet.parent.height,
                                                         sheet.minFraction, sheet.maxFraction)
        }
        onReleased: (mouse) => {
            const dy = resizeZone.mapToItem(null, mouse.x, mouse.y).y - sheet.dragStartY
            if (sheet.kanban.sheetClosesOnRelease(sheet.dragStartHeight, dy, sheet.parent.height,
                                                  sheet.minFraction))
                sheet.close()
        }
    }

    Item {
        objectName: "grabBar"
        width: parent.width
        height: sheet.grabHeight

        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 4
            radius: Theme.radiusHairline
            color: Theme.kanbanGrabBar
        }
    }
}

import QtQuick
import Orvella

// A task's card in its column: the face, which a tap opens and the mouse lights up, with the
// copy and archive buttons that the column gives it and the drag icon's tooltip while the mouse
// is over it.
KanbanCardFace {
    id: taskCard

    // Which actions the column gives the card; a button shows only for a given one.
    property bool copyable
    property bool archivable
    // Off while a drag is on, so the cards the dragged copy passes over neither light up nor
    // build their buttons.
    property bool hoverable: true

    signal tapped
    signal copyClicked
    signal archiveClicked

    hovered: hover.hovered && hoverable

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: taskCard.tapped()
    }

    // Made only while the mouse is over the card; it sits on the drag icon.
    Loader {
        parent: taskCard.dragIcon
        width: taskCard.dragIcon.width
        height: taskCard.dragIcon.height
        active: taskCard.hovered
        Component.onCompleted: setSource("KanbanCardActions.qml", { "taskCard": taskCard })
    }
}

import QtQuick
import QtQml.Models
import Orvella

// One row of a column's task list: the gap above the card, then the card. The card drags by
// its whole face: its row collapses while a tilted copy on the page's drag layer follows the
// pointer. The gap's drop zone reaches the middles of the cards beside it, so the upper half
// of this row drops above the card and the lower half below it.
Item {
    id: slot

    required property int index
    required property string taskId
    required property string title
    required property string description
    required property bool hasColor
    required property color cardColor
    required property bool colorIsDark
    required property int priority
    required property var labels
    required property bool hasDueDate
    required property string dueText
    required property int dueState
    required property bool dimmed

    readonly property KanbanTaskList list: ListView.view as KanbanTaskList
    readonly property KanbanDragState dragState: list ? list.dragState : null
    readonly property string columnId: list ? list.columnId : ""
    readonly property bool dragged: dragState !== null && dragState.taskId === taskId
    // Where on the copy the pointer holds it.
    property point hotSpot

    function beginDrag() {
        const press = cardDrag.centroid.pressPosition
        slot.hotSpot = Qt.point(press.x * 280 / card.width, press.y)
        preview.setSource(Qt.resolvedUrl("KanbanTaskCard.qml"), {
            "width": 280,
            "rotation": 3,
            "draggingLook": true,
            "title": slot.title,
            "description": slot.description,
            "hasColor": slot.hasColor,
            "cardColor": slot.cardColor,
            "colorIsDark": slot.colorIsDark,
            "priority": slot.priority,
            "labels": slot.labels,
            "hasDueDate": slot.hasDueDate,
            "dueText": slot.dueText,
            "dueState": slot.dueState
        })
        slot.dragState.beginTask(slot.taskId, slot.columnId)
        slot.followPointer()
        preview.Drag.active = true
    }

    function followPointer() {
        const scene = cardDrag.centroid.scenePosition
        const onLayer = slot.list.dragLayer.mapFromItem(null, scene.x, scene.y)
        preview.x = onLayer.x - slot.hotSpot.x
        preview.y = onLayer.y - slot.hotSpot.y
        slot.dragState.pointer = scene
    }

    function endDrag() {
        preview.Drag.drop()
        preview.source = ""
        slot.dragState.finishSoon()
    }

    width: list ? list.width : 0
    height: gap.height + cardBox.height
    // The row must outlive a drag that scrolls it out of view.
    DelegateModel.inPersistedItems: dragged

    KanbanTaskGap {
        id: gap

        objectName: "taskGap" + slot.index
        width: parent.width
        hovered: slot.dragState !== null && slot.dragState.gapColumnId === slot.columnId
                 && slot.dragState.taskGap === slot.index
    }

    Item {
        id: cardBox

        y: gap.height
        width: parent.width
        height: slot.dragged ? 0 : card.implicitHeight
        clip: true

        KanbanTaskCard {
            id: card

            objectName: "taskCard"
            width: parent.width
            height: implicitHeight
            title: slot.title
            description: slot.description
            hasColor: slot.hasColor
            cardColor: slot.cardColor
            colorIsDark: slot.colorIsDark
            priority: slot.priority
            labels: slot.labels
            hasDueDate: slot.hasDueDate
            dueText: slot.dueText
            dueState: slot.dueState
            opacity: slot.dimmed ? Theme.kanbanDimmedCardOpacity : 1
            copyable: true
            archivable: true
            Accessible.name: slot.title
            onTapped: slot.list.editRequested(slot.taskId)
            onCopyClicked: slot.list.copyRequested(slot.taskId)
            onArchiveClicked: slot.list.archiveRequested(slot.taskId)

            KanbanCardKeys { name: slot.title; onActivated: slot.list.editRequested(slot.taskId) }

            DragHandler {
                id: cardDrag

                target: null
                cursorShape: Qt.ClosedHandCursor
                onActiveChanged: active ? slot.beginDrag() : slot.endDrag()
                onCentroidChanged: if (active) slot.followPointer()
            }
        }
    }

    DropArea {
        id: upperZone

        width: parent.width
        height: gap.height + cardBox.height / 2
        keys: ["kanban-task"]
        onEntered: slot.dragState.enterTaskGap(upperZone, slot.list, slot.columnId, slot.index)
        onExited: slot.dragState.leave(upperZone)
        onDropped: slot.dragState.dropOnTaskGap(slot.columnId, slot.index)
    }

    DropArea {
        id: lowerZone

        y: upperZone.height
        width: parent.width
        height: slot.height - upperZone.height
        keys: ["kanban-task"]
        onEntered: slot.dragState.enterTaskGap(lowerZone, slot.list, slot.columnId,
                                               slot.index + 1)
        onExited: slot.dragState.leave(lowerZone)
        onDropped: slot.dragState.dropOnTaskGap(slot.columnId, slot.index + 1)
    }

    // Loaded only while the card is dragged, on the layer above the whole board. The copy is
    // tilted inside this upright loader, so the drag's hot spot stays under the pointer.
    Loader {
        id: preview

        objectName: "taskDragCopy"
        parent: slot.list ? slot.list.dragLayer : slot
        Drag.dragType: Drag.Internal
        Drag.keys: ["kanban-task"]
        Drag.hotSpot: Qt.point(slot.hotSpot.x + (slot.dragState ? slot.dragState.hotSpotNudge : 0),
                               slot.hotSpot.y)
    }
}

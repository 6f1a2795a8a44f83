import QtQuick
import Orvella

// The task dialog's label chips, one per label of the board; a chip reports its tap here.
Flow {
    id: choices

    property var chips: []

    signal toggled(string labelId)

    spacing: Theme.spacingSmall

    Repeater {
        model: choices.chips

        KanbanLabelChoice {}
    }
}

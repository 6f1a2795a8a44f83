pragma ComponentBehavior: Bound

import QtQuick
import Orvella

// The task dialog's label chips, one per label of the board.
Flow {
    id: choices

    property var chips: []

    signal toggled(string labelId)

    spacing: Theme.spacingSmall

    Repeater {
        model: choices.chips

        KanbanLabelChoice {
            id: choice

            onClicked: choices.toggled(choice.modelData.labelId)
        }
    }
}

import QtQuick
import Orvella

// A white rounded card of the statistics page; its content stacks with a margin all round.
Rectangle {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.border

    Column {
        id: column

        x: Theme.spacing
        y: Theme.spacing
        width: card.width - 2 * Theme.spacing
        spacing: Theme.spacingMedium
    }
}

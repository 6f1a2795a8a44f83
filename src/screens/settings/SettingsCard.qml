import QtQuick
import QtQuick.Layouts
import Orvella

// A white card with a thin outline holding settings rows.
Rectangle {
    default property alias rows: column.data

    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.border
    implicitHeight: column.implicitHeight + 8

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 4
        spacing: 0
    }
}

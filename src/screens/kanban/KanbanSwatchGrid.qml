import QtQuick
import Orvella

// Colour swatches in rows that wrap, one per row of a ColorChooserModel; the marked one has
// a primary border. How the swatch without a colour looks is the dialog's choice. Its users
// give it KanbanSwatch as the delegate, handing it this grid to read these settings from.
GridView {
    id: grid

    property int swatchSize: 28
    property color noColorFill: Theme.kanbanNoColorSwatch
    property string noColorIcon: "invert-colors-off"
    // Whether the swatch without a colour shows its icon also while marked.
    property bool noColorIconAlways
    property int markedBorderWidth: 2
    property color markedBorderColor: Theme.primary
    // The check mark is white on every swatch, not only on the dark ones.
    property bool whiteCheck

    implicitHeight: contentHeight
    cellWidth: swatchSize + 8
    cellHeight: swatchSize + 8
    interactive: false
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The colour chooser of the Kanban dialogs: the palette's swatches, or in custom mode a bar
// of the mixed colour with its hex value and three sliders. It shows and changes `chooser`;
// the dialog decides what a swatch without a colour is filled with.
ColumnLayout {
    id: view

    required property ColorChooserModel chooser
    property color noColorFill: Theme.kanbanNoColorSwatch
    property int swatchSize: 28

    spacing: Theme.spacingSmall

    KanbanSwatchGrid {
        id: palette

        objectName: "paletteSwatches"
        visible: !view.chooser.customMode
        model: view.chooser
        swatchSize: view.swatchSize
        noColorFill: view.noColorFill
        Layout.fillWidth: true
        delegate: KanbanSwatch {
            grid: palette
            onChosen: (index) => view.chooser.pick(index)
        }
    }

    ColumnLayout {
        visible: view.chooser.customMode
        spacing: Theme.spacingTiny
        Layout.fillWidth: true

        Rectangle {
            objectName: "hexBar"
            radius: Theme.radiusSmall
            color: view.chooser.currentColor
            border.width: 1
            border.color: Theme.kanbanSwatchBorder
            Layout.fillWidth: true
            Layout.preferredHeight: 40

            Label {
                objectName: "hexText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: view.chooser.hexText
                color: view.chooser.currentTakesDarkText ? Theme.kanbanHexDarkText
                                                         : Theme.kanbanOnDark
                font.family: "monospace"
                font.weight: Font.Medium
            }
        }

        ColorChooserSlider {
            objectName: "redSlider"
            text: view.chooser.redText
            value: view.chooser.red
            onMoved: view.chooser.red = value
        }

        ColorChooserSlider {
            objectName: "greenSlider"
            text: view.chooser.greenText
            value: view.chooser.green
            onMoved: view.chooser.green = value
        }

        ColorChooserSlider {
            objectName: "blueSlider"
            text: view.chooser.blueText
            value: view.chooser.blue
            onMoved: view.chooser.blue = value
        }
    }
}

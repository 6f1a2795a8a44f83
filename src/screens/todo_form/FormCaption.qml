import QtQuick
import QtQuick.Controls.Material
import Orvella

// The heading of one section of a form.
Label {
    textFormat: Text.PlainText
    color: Theme.textPrimary
    font.pixelSize: Theme.fontSizeMedium
    font.weight: Font.Medium
}

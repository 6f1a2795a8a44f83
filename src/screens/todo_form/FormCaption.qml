import QtQuick
import QtQuick.Controls.Material
import Orvella

// The heading of one section of a form.
Label {
    color: Theme.textPrimary
    font.pixelSize: 14
    font.weight: Font.Medium
}

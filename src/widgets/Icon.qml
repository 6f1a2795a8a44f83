import QtQuick
import Orvella

// A glyph of the bundled Material Icons font, named as in the font ("push_pin", "settings").
Text {
    property string name
    property int size: 24

    text: name
    font.family: Theme.iconFontFamily
    font.pixelSize: size
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}

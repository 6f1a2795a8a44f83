import QtQuick
import Orvella

// A glyph of the bundled Material Design Icons font, named as in the font ("pin-outline",
// "cog"); https://pictogrammers.com/library/mdi/ shows them all.
Text {
    property string name
    property int size: 24

    textFormat: Text.PlainText
    text: IconFont.glyph(name)
    font.family: Theme.iconFontFamily
    font.pixelSize: size
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}

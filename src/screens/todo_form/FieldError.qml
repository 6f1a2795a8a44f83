import QtQuick
import QtQuick.Controls.Material
import Orvella

// The message of a field check, shown under its field only while there is one.
Label {
    textFormat: Text.PlainText
    visible: text.length > 0
    color: Theme.fieldError
    font.pixelSize: Theme.fontSizeSmall
    Accessible.role: Accessible.AlertMessage
}

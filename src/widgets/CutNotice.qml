import QtQuick
import QtQuick.Controls.Material
import Orvella

// Says under a LimitedTextField that the text put into it was longer than it takes.
Label {
    required property LimitedTextField field

    textFormat: Text.PlainText
    text: qsTr("内容过长，只保留了前 %1 个字符").arg(TextBounds.maxTitleLength)
    visible: field.cut
    color: Theme.fieldError
    font.pixelSize: Theme.fontSizeSmall
    wrapMode: Text.Wrap
    Accessible.role: Accessible.AlertMessage
}

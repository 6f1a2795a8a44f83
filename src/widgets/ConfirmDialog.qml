import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// A modal question: a title, a few lines, a cancel button and one coloured button that closes
// the dialog and then reports confirmed().
Dialog {
    id: dialog

    property var lines: []
    property string cancelText
    property string confirmText
    property color confirmColor

    signal confirmed

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent.width - 32)
    modal: true
    Material.background: Theme.surface

    contentItem: ColumnLayout {
        spacing: Theme.spacingSmall

        Repeater {
            model: dialog.lines

            delegate: Label {
                required property int index
                required property string modelData

                objectName: "dialogLine" + index
                textFormat: Text.PlainText
                text: modelData
                color: Theme.textBody
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    footer: DialogButtonBox {
        Material.background: "transparent"

        Button {
            objectName: "dialogCancelButton"
            text: dialog.cancelText
            flat: true
            Accessible.name: text
            onClicked: dialog.close()
        }

        Button {
            objectName: "dialogConfirmButton"
            text: dialog.confirmText
            flat: true
            Material.foreground: dialog.confirmColor
            Accessible.name: text
            onClicked: {
                dialog.close()
                dialog.confirmed()
            }
        }
    }
}

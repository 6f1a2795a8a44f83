import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Orvella

// A round, flat button showing one icon, with a tooltip that is also its accessible name.
// Space or Enter presses it once Tab has reached it.
// Built on the plain button template: the title bar and every to-do card hold several, and
// the styled tool button with its ripple costs several times as much to create.
T.AbstractButton {
    id: button

    property string iconName
    property string tip
    property color iconColor: Theme.textSecondary

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: tip
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: 500
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Rectangle {
        radius: width / 2
        color: button.pressed ? Qt.alpha(Theme.textPrimary, 0.12)
             : button.hovered || button.visualFocus ? Qt.alpha(Theme.textPrimary, 0.06)
             : "transparent"
    }

    contentItem: Icon {
        name: button.iconName
        color: button.iconColor
    }

    FocusRing {
        shown: button.visualFocus
    }
}

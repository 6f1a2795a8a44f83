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
    // Off while something else is dragged over the button, as the board's cards and columns are.
    property bool tipAllowed: true
    // A press puts the tip away until the pointer leaves: what the press opens covers the
    // button, so the tip would hang above a dialog or its dimming.
    property bool tipDismissed
    readonly property bool showsTip: hovered && tipAllowed && !tipDismissed && tip.length > 0
    // When the button last took a click's release: the second click of a double-click counts
    // only when the first was on this button too, so a page opened by the first click does not
    // take the second on whatever button lies where the pointer is.
    property double releasedAt

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: tip
    ToolTip.visible: showsTip
    ToolTip.text: tip
    ToolTip.delay: 500
    onPressedChanged: if (pressed) button.tipDismissed = true
    onReleased: button.releasedAt = Date.now()
    onDoubleClicked: {
        if (Date.now() - button.releasedAt <= Application.styleHints.mouseDoubleClickInterval)
            button.clicked()
    }
    onHoveredChanged: if (!hovered) button.tipDismissed = false
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Rectangle {
        radius: width / 2
        color: button.pressed ? Qt.alpha(Theme.textPrimary, 0.12)
             : button.hovered || button.visualFocus ? Qt.alpha(Theme.textPrimary, 0.06)
             : "transparent"
    }

    // Dimmed while disabled, so a button that does nothing does not look like one that does.
    contentItem: Icon {
        name: button.iconName
        color: button.enabled ? button.iconColor
                              : Qt.alpha(button.iconColor, Theme.disabledOpacity)
    }

    FocusRing {
        shown: button.visualFocus
    }
}

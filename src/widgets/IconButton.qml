import QtQuick
import QtQuick.Controls.Material

// A round, flat button showing one icon, with a tooltip that is also its accessible name.
ToolButton {
    id: button

    property string iconName
    property string tip
    property color iconColor: Theme.textSecondary

    implicitWidth: 40
    implicitHeight: 40
    Accessible.name: tip
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: 500

    contentItem: Icon {
        name: button.iconName
        color: button.iconColor
    }
}

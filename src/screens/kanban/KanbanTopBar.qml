import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The board page's title bar: the back arrow and the filter button, the board's icon and title
// in the middle, and the archive, background, labels and add-column buttons on the right. While
// the filter shows, its field takes the title's place.
ToolBar {
    id: bar

    readonly property alias filterText: filterField.text
    property bool filterShown

    signal back
    signal archiveClicked
    signal backgroundClicked
    signal labelsClicked
    signal addColumnClicked
    // Esc closed the filter from its field.
    signal filterClosed

    function showFilter() {
        bar.filterShown = true
        filterField.forceActiveFocus(Qt.ShortcutFocusReason)
    }

    // The field gives up the focus too, so that the page's next Esc is not sent to it.
    function hideFilter() {
        filterField.clear()
        filterField.focus = false
        bar.filterShown = false
    }

    Material.background: Theme.surface
    Material.elevation: 0
    height: Theme.titleBarHeight

    IconButton {
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow-left"
        iconColor: Theme.textPrimary
        tip: qsTr("返回")
        onClicked: bar.back()
    }

    IconButton {
        id: filterButton

        objectName: "filterButton"
        x: 44
        anchors.verticalCenter: parent.verticalCenter
        iconName: "magnify"
        iconColor: bar.filterShown ? Theme.primary : Theme.textSecondary
        tip: qsTr("筛选任务")
        onClicked: bar.filterShown ? bar.hideFilter() : bar.showFilter()
    }

    RowLayout {
        anchors.centerIn: parent
        visible: !bar.filterShown
        spacing: Theme.spacingSmall

        Rectangle {
            implicitWidth: 28
            implicitHeight: 28
            radius: Theme.radiusSmall
            color: Theme.kanbanBadge

            Icon {
                anchors.centerIn: parent
                name: "trello"
                size: 18
                color: Theme.primary
            }
        }

        Label {
            objectName: "kanbanTitle"
            textFormat: Text.PlainText
            text: qsTr("看板")
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeHeading
            font.weight: Font.Medium
        }
    }

    TextField {
        id: filterField

        objectName: "filterField"
        anchors.left: filterButton.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(360, actions.x - x - 8)
        visible: bar.filterShown
        rightPadding: clearButton.width + 4
        // The bar's own foreground is meant for its icons, not for typed text.
        color: Theme.textPrimary
        placeholderText: qsTr("筛选任务")
        placeholderTextColor: Theme.textHint
        selectByMouse: true
        Accessible.name: qsTr("筛选任务")
        // Esc in the field closes the filter rather than the page.
        Keys.onShortcutOverride: (event) => event.accepted = bar.filterShown
                                                             && event.key === Qt.Key_Escape
        Keys.onEscapePressed: bar.filterClosed()

        IconButton {
            id: clearButton

            objectName: "closeFilterButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 32
            implicitHeight: 32
            iconName: "close"
            tip: qsTr("关闭筛选")
            onClicked: bar.hideFilter()
        }
    }

    Row {
        id: actions

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            objectName: "archiveButton"
            implicitWidth: 36
            iconName: "archive"
            tip: qsTr("已归档")
            onClicked: bar.archiveClicked()
        }

        IconButton {
            objectName: "backgroundButton"
            implicitWidth: 36
            iconName: "palette"
            tip: qsTr("背景颜色")
            onClicked: bar.backgroundClicked()
        }

        IconButton {
            objectName: "labelsButton"
            implicitWidth: 36
            iconName: "label"
            tip: qsTr("管理标签")
            onClicked: bar.labelsClicked()
        }

        IconButton {
            objectName: "addColumnButton"
            implicitWidth: 36
            iconName: "plus"
            tip: qsTr("添加分组")
            onClicked: bar.addColumnClicked()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}

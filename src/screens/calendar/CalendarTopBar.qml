import QtQuick
import QtQuick.Controls.Material
import Orvella

// Back arrow; the paging chevrons around the title, centred in the bar; the view switch and
// "今天".
ToolBar {
    id: bar

    required property CalendarPage calendar

    signal back

    Material.background: Theme.surface
    Material.elevation: 0
    height: Theme.titleBarHeight

    IconButton {
        id: backButton

        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow-left"
        iconColor: Theme.textPrimary
        tip: qsTr("返回")
        onClicked: bar.back()
    }

    // Centred in the whole bar; a long week title in a narrow window moves it aside rather
    // than under the buttons.
    Row {
        id: pager

        x: Math.max(backButton.x + backButton.width,
                    Math.min((bar.width - width) / 2, actions.x - width))
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            objectName: "previousButton"
            implicitWidth: 36
            iconName: "chevron-left"
            iconColor: Theme.textPrimary
            tip: bar.calendar.weekView ? qsTr("上一周") : qsTr("上一月")
            onClicked: bar.calendar.page(-1)
        }

        Label {
            objectName: "calendarTitle"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: bar.calendar.title
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeTitle
            font.weight: Font.Medium
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        IconButton {
            objectName: "nextButton"
            implicitWidth: 36
            iconName: "chevron-right"
            iconColor: Theme.textPrimary
            tip: bar.calendar.weekView ? qsTr("下一周") : qsTr("下一月")
            onClicked: bar.calendar.page(1)
        }
    }

    Row {
        id: actions

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            objectName: "viewSwitchButton"
            iconName: bar.calendar.weekView ? "calendar-month" : "view-week"
            tip: bar.calendar.weekView ? qsTr("月视图") : qsTr("周视图")
            onClicked: bar.calendar.toggleView()
        }

        ToolButton {
            objectName: "todayButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("今天")
            Material.foreground: Theme.primary
            font.pixelSize: Theme.fontSizeMedium
            Accessible.name: text
            onClicked: bar.calendar.goToToday()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}

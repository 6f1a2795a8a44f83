import QtQuick
import QtQuick.Controls.Material
import Orvella

// One day of the date strip: its weekday over its day of the month.
Item {
    id: cell

    required property int index
    required property string weekdayText
    required property string dayNumberText
    required property int cellState
    required property bool weekend

    readonly property bool selected: cellState === DateStrip.Selected
    readonly property bool today: cellState === DateStrip.Today
    readonly property color fillTop: selected ? Theme.primary
                                   : today ? Qt.alpha(Theme.primary, 0.08)
                                   : Theme.dateCellPlain
    readonly property color fillBottom: selected ? Qt.alpha(Theme.primary, 0.8) : fillTop
    readonly property color borderColor: today ? Qt.alpha(Theme.primary, 0.4) : "transparent"
    readonly property color weekdayColor: selected ? Qt.rgba(1, 1, 1, 0.9)
                                        : weekend ? Theme.weekendLabel
                                        : Theme.textHint
    readonly property color numberColor: selected ? "white" : Theme.textPrimary

    signal tapped

    objectName: "dateCell" + index
    height: ListView.view ? ListView.view.height : 72
    Accessible.role: Accessible.Button
    Accessible.name: weekdayText + " " + dayNumberText
    Accessible.onPressAction: cell.tapped()

    Rectangle {
        visible: cell.selected
        x: face.x
        y: face.y + 3
        width: face.width
        height: face.height
        radius: face.radius
        color: Qt.alpha(cell.fillTop, 0.3)
    }

    Rectangle {
        id: face

        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        anchors.topMargin: 2
        anchors.bottomMargin: 6
        radius: Theme.radius
        border.color: cell.borderColor
        border.width: cell.today ? 1.5 : 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: cell.fillTop }
            GradientStop { position: 1.0; color: cell.fillBottom }
        }

        Column {
            anchors.centerIn: parent
            spacing: 2

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: cell.weekdayText
                color: cell.weekdayColor
                font.pixelSize: Theme.fontSizeSmall
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: cell.dayNumberText
                color: cell.numberColor
                font.pixelSize: Theme.fontSizeHeading
                font.weight: Font.DemiBold
            }
        }
    }

    TapHandler {
        onTapped: cell.tapped()
    }
}

import QtQuick
import QtQuick.Controls.Material
import Orvella

// One day of the date strip: its weekday over its day of the month.
Item {
    id: cell

    required property int index
    required property string weekdayText
    required property string dayNumberText
    required property bool selected
    required property color fillTop
    required property color fillBottom
    required property color borderColor
    required property real borderWidth
    required property bool hasShadow
    required property color weekdayColor
    required property color numberColor

    signal tapped

    objectName: "dateCell" + index
    height: ListView.view ? ListView.view.height : 72
    Accessible.role: Accessible.Button
    Accessible.name: weekdayText + " " + dayNumberText
    Accessible.onPressAction: cell.tapped()

    Rectangle {
        visible: cell.hasShadow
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
        radius: 12
        border.color: cell.borderColor
        border.width: cell.borderWidth
        gradient: Gradient {
            GradientStop { position: 0.0; color: cell.fillTop }
            GradientStop { position: 1.0; color: cell.fillBottom }
        }

        Column {
            anchors.centerIn: parent
            spacing: 2

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.weekdayText
                color: cell.weekdayColor
                font.pixelSize: 12
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.dayNumberText
                color: cell.numberColor
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
        }
    }

    TapHandler {
        onTapped: cell.tapped()
    }
}

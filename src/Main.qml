import QtQuick
import QtQuick.Controls.Material
import Orvella

ApplicationWindow {
    id: window

    width: 400
    height: 600
    minimumWidth: 400
    minimumHeight: 600
    visible: true
    title: "Orvella"

    ListView {
        id: todayList

        objectName: "todayList"
        anchors.fill: parent
        model: TodoProvider.dayTodos

        delegate: ItemDelegate {
            required property string title
            required property string color
            required property bool done

            width: ListView.view.width
            text: title
            font.strikeout: done
            icon.color: color
        }
    }
}

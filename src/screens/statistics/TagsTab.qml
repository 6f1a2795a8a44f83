import QtQuick
import Orvella

// The tags tab: a card per tag and the "未分类" card, as one list whose open cards add their
// to-dos as rows, so only the rows in view are built.
Item {
    id: tab

    TagCardModel {
        id: cards

        store: TodoProvider
    }

    ListView {
        objectName: "tagsList"
        anchors.fill: parent
        model: cards
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: qsTr("标签")

        header: Item {
            width: ListView.view ? ListView.view.width : 0
            height: heading.height + 2 * Theme.spacing

            Text {
                id: heading

                x: Theme.spacing
                y: Theme.spacing
                textFormat: Text.PlainText
                text: qsTr("按标签分类")
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeTitle
                font.bold: true
            }
        }

        delegate: TagCardRow {
            width: ListView.view.width
            height: implicitHeight
            onToggled: row => cards.toggle(row)
        }

        footer: Item {
            width: ListView.view ? ListView.view.width : 0
            height: Theme.spacing
        }
    }

    Text {
        objectName: "noTagDataText"
        width: tab.width
        y: 120
        visible: cards.isEmpty
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: qsTr("暂无任务数据")
        color: Theme.textHint
        font.pixelSize: Theme.fontSizeMedium
    }
}

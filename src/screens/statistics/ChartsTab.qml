import QtQuick
import Orvella

// The charts tab as one list: its header holds the overview, the range selector, the range's
// totals and both charts; its rows are the completed to-dos, so only those in view are built.
ListView {
    id: chartsList

    readonly property ChartsHeader charts: headerItem as ChartsHeader

    objectName: "chartsList"
    model: charts ? charts.completedTodos : null
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    Accessible.name: qsTr("图表")

    header: ChartsHeader {
        width: ListView.view ? ListView.view.width : 0
    }

    delegate: CompletedTodoEntry {
        x: Theme.spacing
        width: ListView.view.width - 2 * Theme.spacing
        height: implicitHeight
    }

    footer: Item {
        id: footer

        readonly property bool isEmpty: footer.ListView.view ? footer.ListView.view.count === 0 : true

        width: ListView.view ? ListView.view.width : 0
        height: footerSlice.height + Theme.spacing

        CardSlice {
            id: footerSlice

            x: Theme.spacing
            width: footer.width - 2 * Theme.spacing
            height: footer.isEmpty ? 72 : Theme.spacing
            last: true

            Text {
                objectName: "noCompletedText"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -8
                visible: footer.isEmpty
                textFormat: Text.PlainText
                text: qsTr("暂无已完成任务")
                color: Theme.textHint
                font.pixelSize: Theme.fontSizeMedium
            }
        }
    }
}

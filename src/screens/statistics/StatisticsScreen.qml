import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The statistics page: the charts tab with the range the user picks and the completed
// to-dos, and the tags tab. The tab, the range, the scroll positions and the open tag cards
// last while the page is open; a change of the to-dos only updates what it concerns.
Page {
    id: page

    signal back

    objectName: "statisticsScreen"
    background: Rectangle {
        color: Theme.pageBackground
    }

    header: Column {
        PageHeader {
            width: page.width
            title: qsTr("统计")
            onBack: page.back()
        }

        TabBar {
            id: tabs

            property bool tagsShown: false

            objectName: "statisticsTabs"
            width: page.width
            Material.background: Theme.surface
            onCurrentIndexChanged: tagsShown = tagsShown || currentIndex === 1

            TabButton {
                objectName: "chartsTabButton"
                text: qsTr("图表")
                Accessible.name: text
            }

            TabButton {
                objectName: "tagsTabButton"
                text: qsTr("标签")
                Accessible.name: text
            }
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex

        ChartsTab {}

        // Built when first shown, so opening the page does not pay for the tags; kept after,
        // so its open cards and scroll position last while the page is open.
        Loader {
            active: tabs.tagsShown
            sourceComponent: TagsTab {}
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import Orvella

Page {
    id: page

    signal back

    objectName: "statisticsScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: "统计"
        onBack: page.back()
    }
}

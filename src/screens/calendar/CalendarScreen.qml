import QtQuick
import QtQuick.Controls.Material
import Orvella

Page {
    id: page

    signal back

    objectName: "calendarScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: "日历视图"
        onBack: page.back()
    }
}

import QtQuick
import QtQuick.Controls.Material
import Orvella

Page {
    id: page

    signal back

    objectName: "kanbanScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: "看板"
        onBack: page.back()
    }
}

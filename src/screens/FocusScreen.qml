import QtQuick
import QtQuick.Controls.Material
import Orvella

// A focus session on one to-do.
Page {
    id: page

    property string todoId

    signal back

    objectName: "focusScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: "专注模式"
        onBack: page.back()
    }
}

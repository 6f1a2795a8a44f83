import QtQuick
import QtQuick.Controls.Material
import Orvella

// Creating a to-do (no todoId) or changing one.
Page {
    id: page

    property string todoId

    signal back

    objectName: "todoFormScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: page.todoId.length > 0 ? "修改待办" : "新增待办"
        onBack: page.back()
    }
}

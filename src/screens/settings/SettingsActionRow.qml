import QtQuick
import QtQuick.Controls.Material
import Orvella

// A settings row that does something when pressed: icon, title and subtitle, and a spinning
// indicator at its end while its work goes on.
ItemDelegate {
    id: row

    property string iconName
    property string title
    property string subtitle
    property bool working

    padding: 12
    Accessible.name: title

    contentItem: SettingsRow {
        iconName: row.iconName
        title: row.title
        subtitle: row.subtitle

        BusyIndicator {
            objectName: row.objectName + "Progress"
            running: row.working
            visible: running
            implicitWidth: 28
            implicitHeight: 28
        }
    }
}

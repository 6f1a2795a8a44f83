import QtQuick
import QtQuick.Shapes
import Orvella

// A ring over a grey track, filled clockwise from the top to `progress` (0 … 1).
Item {
    id: ring

    property real progress: 1
    property color color: Theme.primary
    property color trackColor: Theme.ringTrack
    property real thickness: 12

    implicitWidth: 240
    implicitHeight: 240
    Accessible.role: Accessible.ProgressBar

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.trackColor
            strokeWidth: ring.thickness

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: (ring.height - ring.thickness) / 2
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.color
            strokeWidth: ring.thickness
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: (ring.height - ring.thickness) / 2
                startAngle: -90
                sweepAngle: 360 * ring.progress
            }
        }
    }
}

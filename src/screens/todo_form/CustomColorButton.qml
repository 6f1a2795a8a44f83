import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Orvella

// The circle that opens the custom colour dialog: a rainbow sweep under a white pipette.
AbstractButton {
    id: button

    implicitWidth: 36
    implicitHeight: 36

    background: Shape {
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: ConicalGradient {
                centerX: button.width / 2
                centerY: button.height / 2
                angle: 0
                GradientStop { position: 0.0; color: "red" }
                GradientStop { position: 0.17; color: "orange" }
                GradientStop { position: 0.33; color: "yellow" }
                GradientStop { position: 0.5; color: "green" }
                GradientStop { position: 0.67; color: "blue" }
                GradientStop { position: 0.83; color: "purple" }
                GradientStop { position: 1.0; color: "red" }
            }

            PathAngleArc {
                centerX: button.width / 2
                centerY: button.height / 2
                radiusX: button.width / 2
                radiusY: button.height / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    contentItem: Icon {
        name: "eyedropper"
        size: 18
        color: "white"
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// A value on a button that copies it: while its controller confirms the copy, the button says
// so in the success colour in place of the value.
PressArea {
    id: button

    property string value
    property string confirmation
    property bool confirmed: false
    // The screen's metrics, from the nearest item above that sets them; the sizes below follow them.
    readonly property DensityScale kit: KitMetrics.scale
    property int fontSize: button.kit ? button.kit.controlFont : 16
    property real radius: button.kit ? button.kit.controlRadius : 8
    property real borderWidth: button.kit ? button.kit.controlBorder : 1
    property color fillColor: Theme.surface

    text: button.confirmed ? button.confirmation : button.value
    hoverEnabled: true

    // The button itself carries the name; its label is not read twice.
    contentItem: AppText {
        Accessible.ignored: true
        text: button.text
        color: button.confirmed ? Theme.success : Theme.primary
        font.pixelSize: button.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: button.radius
        color: button.down ? Theme.tonalPressed : button.fillColor
        border.color: button.confirmed ? Theme.success : Theme.tonalBorder
        border.width: button.borderWidth
    }
}

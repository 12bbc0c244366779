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
    property int fontSize: 16
    property real radius: 8
    property real borderWidth: 1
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

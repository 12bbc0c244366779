pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell

// A single-line input of a form, in its screen's sizes. It draws its own hint, which
// follows the field's alignment (the style's hint ignores it), and shows its focus in the accent:
// on its frame, or on a line along its bottom edge when it has one. Read only, it is greyed, and
// a screen reader hears that it cannot be edited.
TextField {
    id: field

    // The screen's metrics, from the nearest item above that sets them; the sizes below follow them.
    readonly property DensityScale kit: KitMetrics.scale
    property int fontSize: field.kit ? field.kit.controlFont : 16
    property real textMargin: field.kit ? field.kit.controlMargin : 12
    property real radius: field.kit ? field.kit.controlRadius : 8
    property real borderWidth: field.kit ? field.kit.controlBorder : 1
    property real focusBorderWidth: field.borderWidth
    // A line along the bottom edge that takes the accent in place of the frame; none when 0.
    property real underlineWidth: 0
    property color readOnlyFill: Theme.fieldReadOnly

    leftPadding: field.textMargin
    rightPadding: field.textMargin
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    color: field.readOnly ? Theme.mutedText : Theme.text
    placeholderTextColor: "transparent"
    selectionColor: Theme.primary
    font.family: Theme.bodyFont
    font.pixelSize: field.fontSize
    Accessible.name: field.placeholderText
    Accessible.readOnly: field.readOnly

    background: Rectangle {
        radius: field.radius
        color: field.readOnly ? field.readOnlyFill : Theme.surface
        border.width: field.activeFocus ? field.focusBorderWidth : field.borderWidth
        border.color: field.activeFocus && field.underlineWidth <= 0 ? Theme.primary : Theme.border

        Rectangle {
            visible: field.underlineWidth > 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: field.radius / 2
            anchors.rightMargin: field.radius / 2
            height: field.underlineWidth
            color: field.activeFocus ? Theme.primary : Theme.border
        }
    }

    AppText {
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height
        visible: field.length === 0 && !field.preeditText
        text: field.placeholderText
        Accessible.ignored: true
        color: Theme.mutedText
        font: field.font
        horizontalAlignment: field.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}

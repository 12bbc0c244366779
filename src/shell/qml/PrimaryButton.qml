pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell

// The app's filled button. Its accessible name is its text, and what it acts on when the same
// button stands on every row of a list (the product a card's delete button deletes).
Button {
    id: button

    property string actsOn: ""
    property color fillColor: Theme.primary
    property color textColor: Theme.textOnPrimary
    property bool outlined: false
    // The screen's metrics, from the nearest item above that sets them; the sizes below follow them.
    readonly property DensityScale kit: KitMetrics.scale
    property int radius: button.kit ? button.kit.controlRadius : 12
    property int fontSize: button.kit ? button.kit.buttonFont : 16

    font.family: Theme.bodyFont
    font.pixelSize: fontSize
    Accessible.name: LabelText.spoken(button.actsOn.length > 0 ? button.text + "، " + button.actsOn : button.text)
    // Qt 6.4 names the press action of a button but does not press it.
    Accessible.onPressAction: if (button.enabled) button.clicked()
    hoverEnabled: true

    // The button itself carries the name; its label is not read twice.
    contentItem: AppText {
        Accessible.ignored: true
        text: button.text
        font: button.font
        color: button.outlined ? button.fillColor : button.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: button.radius
        color: button.outlined ? "transparent" : (button.down ? Qt.darker(button.fillColor, 1.15) : button.fillColor)
        border.width: button.outlined ? 2 : 0
        border.color: button.fillColor
        opacity: button.enabled ? 1 : 0.55
    }
}

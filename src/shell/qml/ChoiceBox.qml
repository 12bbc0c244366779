pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell

// A drop-down of a form, in its screen's sizes: the choice at the leading edge, the
// arrow at the trailing one, and a list of entries as tall as the field each. A screen reader
// opens the list with the press action and picks an entry with its own.
ComboBox {
    id: box

    // The screen's metrics, from the nearest item above that sets them; the sizes below follow them.
    readonly property DensityScale kit: KitMetrics.scale
    property int fontSize: box.kit ? box.kit.controlFont : 16
    property real textMargin: box.kit ? box.kit.controlMargin : 12
    property real radius: box.kit ? box.kit.controlRadius : 8
    property real borderWidth: box.kit ? box.kit.controlBorder : 1
    property real focusBorderWidth: box.borderWidth
    property real entryHeight: box.height
    // The list never grows taller than this; it scrolls instead.
    property real popupMaxHeight: 400
    // Entries without a letter ("🇾🇪 +967") would otherwise take the page's direction.
    property bool leftToRight: false
    // The first entry asks for a choice ("choose…") and is drawn as a hint while it is chosen.
    property bool firstEntryIsHint: false
    // Each entry's objectName is this followed by its index.
    property string entryName: box.objectName + "Entry"
    readonly property real indicatorRoom: box.indicator.width + 2 * box.textMargin
    readonly property string direction: box.leftToRight ? "\u200E" : ""

    textRole: "label"
    font.family: Theme.bodyFont
    font.pixelSize: box.fontSize
    Accessible.name: box.displayText
    Accessible.onPressAction: if (box.enabled) box.popup.open()

    indicator: AppText {
        x: box.mirrored ? box.textMargin : box.width - width - box.textMargin
        y: (box.height - height) / 2
        text: "▾"
        Accessible.ignored: true
        color: Theme.mutedText
        font.pixelSize: box.fontSize
    }
    // Paddings do not follow the mirroring; the arrow stands at the trailing edge.
    contentItem: AppText {
        leftPadding: box.mirrored ? box.indicatorRoom : box.textMargin
        rightPadding: box.mirrored ? box.textMargin : box.indicatorRoom
        text: box.direction + box.displayText
        Accessible.ignored: true
        font: box.font
        color: !box.enabled || (box.firstEntryIsHint && box.currentIndex <= 0) ? Theme.mutedText : Theme.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: box.radius
        color: box.enabled ? Theme.surface : Theme.fieldReadOnly
        border.width: box.activeFocus || box.popup.visible ? box.focusBorderWidth : box.borderWidth
        border.color: box.activeFocus || box.popup.visible ? Theme.primary : Theme.border
    }
    delegate: ItemDelegate {
        id: entry

        required property int index
        readonly property string label: box.textAt(entry.index)

        objectName: box.entryName + entry.index
        width: box.width
        height: box.entryHeight
        highlighted: box.highlightedIndex === entry.index
        hoverEnabled: true
        Accessible.name: entry.label
        // The box takes the entry's click as the merchant's choice.
        Accessible.onPressAction: if (entry.enabled) entry.clicked()

        contentItem: AppText {
            text: box.direction + entry.label
            Accessible.ignored: true
            font: box.font
            color: box.firstEntryIsHint && entry.index === 0 ? Theme.mutedText : Theme.text
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: entry.highlighted || entry.hovered ? Theme.choiceHighlight : Theme.surface
        }
    }
    popup.height: Math.min(box.count * box.entryHeight + 2, box.popupMaxHeight)
}

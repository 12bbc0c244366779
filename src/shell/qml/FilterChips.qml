pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell

// A row of chips of which one is chosen, wrapping to a second line on a narrow phone. A screen
// reader hears each chip's text and whether it is the chosen one.
Flow {
    id: chips

    // The chips' texts, one each.
    property var texts: []
    property int current: 0
    property int fontSize: 13
    property real chipHeight: 34

    signal chosen(int index)

    spacing: Math.round(chips.chipHeight / 4)

    Repeater {
        model: chips.texts

        delegate: Button {
            id: chip

            required property string modelData
            required property int index
            readonly property bool isCurrent: chip.index === chips.current

            objectName: "filterChip" + chip.index
            height: chips.chipHeight
            leftPadding: chips.chipHeight / 2
            rightPadding: chips.chipHeight / 2
            text: chip.modelData
            font.family: Theme.bodyFont
            font.pixelSize: chips.fontSize
            Accessible.name: chip.text
            Accessible.checkable: true
            Accessible.checked: chip.isCurrent
            Accessible.onPressAction: chip.clicked()
            Accessible.onToggleAction: chip.clicked()
            onClicked: chips.chosen(chip.index)

            contentItem: AppText {
                Accessible.ignored: true
                text: chip.text
                font: chip.font
                color: chip.isCurrent ? Theme.textOnPrimary : Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: height / 2
                color: chip.isCurrent ? Theme.primary : (chip.down ? Theme.surfacePressed : Theme.surface)
                border.width: chip.isCurrent ? 0 : 1
                border.color: Theme.border
            }
        }
    }
}

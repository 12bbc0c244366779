pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Recharge

// How chats are counted and capped, and how a change of database tier is settled: black at 60 %
// over the screen, a white panel of 85 % of its width that grows in from 0.85.
ModalDialog {
    id: dialog

    required property RechargeController controller
    required property RechargeMetrics m

    shown: dialog.controller.policyShown
    panelWidth: dialog.controller.policyWidth
    padding: dialog.m.DIALOG_PADDING
    spacing: dialog.m.SEPARATION
    radius: dialog.m.CORNER_RADIUS_LG
    dimOpacity: 0.6
    popFromScale: 0.85
    popInMs: 250
    fadeInMs: 250
    onBackdropPressed: dialog.controller.hidePolicy()

    DialogTitle {
        objectName: "policyTitle"
        text: dialog.controller.policyTitle
        font.pixelSize: dialog.m.FONT_DIALOG_TITLE
    }

    Rectangle {
        width: parent.width
        height: dialog.m.BORDER
        color: Theme.border
    }

    Repeater {
        model: dialog.controller.policySections

        delegate: Column {
            id: section

            required property var modelData
            required property int index

            width: parent.width
            spacing: dialog.m.CARD_SPACING / 2

            AppText {
                objectName: "policyHeading" + section.index
                width: parent.width
                text: section.modelData.heading
                color: Theme.primary
                font.pixelSize: dialog.m.FONT_BODY
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
            }
            AppText {
                width: parent.width
                text: section.modelData.paragraph
                color: Theme.text
                font.pixelSize: dialog.m.FONT_SMALL
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                lineHeight: 1.2
            }
        }
    }

    PrimaryButton {
        objectName: "policyCloseButton"
        width: parent.width
        height: dialog.m.FIELD_HEIGHT
        text: dialog.controller.policyCloseText
        fillColor: Theme.error
        fontSize: dialog.m.FONT_BODY
        onClicked: dialog.controller.hidePolicy()
    }
}

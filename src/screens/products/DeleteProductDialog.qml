pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Products

// The confirmation before a product is deleted, with its waiting and failure states.
ModalDialog {
    id: dialog

    required property ProductsController controller
    readonly property ProductDeleteDialog confirmation: controller.deleteDialog
    readonly property ProductsMetrics m: controller.metrics

    objectName: "deleteDialog"
    shown: dialog.confirmation.shown
    panelWidth: controller.dialogWidth
    radius: dialog.m.CORNER_RADIUS_LG
    padding: dialog.m.DIALOG_MARGIN
    spacing: dialog.m.SEPARATION
    dimOpacity: 0.45
    popFromScale: 0.8
    popInMs: 300
    fadeInMs: 300
    fadeOutScale: 0.7
    // A successful delete takes the dialog away at once.
    fadeOutMs: dialog.confirmation.closesAtOnce ? 0 : 200

    DialogTitle {
        objectName: "deleteDialogTitle"
        text: dialog.confirmation.title
        font.pixelSize: dialog.m.FONT_DIALOG_TITLE
    }
    AppText {
        objectName: "deleteDialogBody"
        width: parent.width
        text: dialog.confirmation.body
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        lineHeight: 1.25
        font.pixelSize: dialog.m.FONT_BODY
    }
    Row {
        width: parent.width
        spacing: dialog.m.SEPARATION

        PrimaryButton {
            objectName: "confirmDeleteButton"
            width: (parent.width - parent.spacing) / 2
            height: dialog.m.BUTTON_HEIGHT
            fillColor: Theme.error
            text: dialog.confirmation.confirmText
            enabled: dialog.confirmation.buttonsEnabled
            onClicked: dialog.confirmation.confirm()
        }
        PrimaryButton {
            objectName: "cancelDeleteButton"
            width: (parent.width - parent.spacing) / 2
            height: dialog.m.BUTTON_HEIGHT
            fillColor: Theme.secondaryButton
            textColor: Theme.mutedText
            text: dialog.confirmation.cancelText
            enabled: dialog.confirmation.buttonsEnabled
            onClicked: dialog.confirmation.close()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Login

// Asks the merchant to check the WhatsApp number before a code goes to it. Made anew each time
// it opens; it fades out alone, then its controller removes it.
ModalDialog {
    id: dialog

    required property LoginController controller
    readonly property LoginMetrics m: dialog.controller.metrics

    objectName: "phoneConfirmDialog"
    shown: !dialog.controller.phoneConfirmation.confirmDialogClosing
    panelWidth: Math.min(420 * dialog.m.ui_scale, 0.88 * dialog.width)
    padding: dialog.m.px(24)
    spacing: dialog.m.px(12)
    radius: dialog.m.CORNER_RADIUS_LG
    dimOpacity: 0.6
    fadeOutScale: 1
    // The controller removes the dialog once this fade has run (CONFIRM_FADE_OUT_MS).
    fadeOutMs: 200

    AppText {
        width: parent.width
        text: "💬"
        font.pixelSize: dialog.m.px(48)
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
    DialogTitle {
        objectName: "confirmTitle"
        text: "تأكيد رقم الواتساب"
        font.pixelSize: dialog.m.FONT_TITLE
        font.family: Theme.bodyFont
    }
    AppText {
        objectName: "confirmMessage"
        width: parent.width
        text: "سوف يصلك رمز التحقق على هذا الرقم على الواتساب"
        color: Theme.mutedText
        font.pixelSize: dialog.m.FONT_BODY
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Rectangle {
        width: parent.width
        height: dialog.m.FIELD_HEIGHT
        radius: dialog.m.CORNER_RADIUS
        color: Theme.phoneBox
        border.width: dialog.m.BORDER_WIDTH
        border.color: Theme.primary

        AppText {
            objectName: "confirmPhoneLabel"
            anchors.fill: parent
            anchors.leftMargin: dialog.m.px(8)
            anchors.rightMargin: dialog.m.px(8)
            text: dialog.controller.phoneConfirmation.confirmPhoneLine
            color: Theme.primary
            font.pixelSize: dialog.m.FONT_TITLE
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            // "+967 777..." reads left to right whatever the page's direction.
            LayoutMirroring.enabled: false
        }
    }
    Row {
        width: parent.width
        spacing: dialog.m.px(10)

        PrimaryButton {
            objectName: "editNumberButton"
            width: (parent.width - parent.spacing) / 2
            height: dialog.m.DIALOG_BTN_HEIGHT
            outlined: true
            text: "تعديل الرقم ✎"
            onClicked: dialog.controller.phoneConfirmation.editPhoneNumber()
        }
        PrimaryButton {
            objectName: "sendCodeButton"
            width: (parent.width - parent.spacing) / 2
            height: dialog.m.DIALOG_BTN_HEIGHT
            fillColor: Theme.success
            enabled: !dialog.controller.phoneConfirmation.confirmSending
            text: dialog.controller.phoneConfirmation.confirmSendText
            onClicked: dialog.controller.phoneConfirmation.sendCode()
        }
    }
}

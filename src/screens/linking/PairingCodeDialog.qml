pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Linking

// The pairing code, for a merchant who cannot scan: WhatsApp asks for it in its notification.
// Made anew each time it opens; a press of the primary button beside the panel closes it, and
// an expired code removes it at once.
ModalDialog {
    id: dialog

    required property LinkingController controller
    readonly property LinkingMetrics m: controller.metrics

    objectName: "pairingDialog"
    shown: !dialog.controller.pairingDialogClosing
    panelWidth: dialog.controller.dialogWidth
    padding: dialog.m.DIALOG_PADDING
    spacing: dialog.m.SEPARATION
    radius: dialog.m.CORNER_RADIUS_LG
    panelColor: Theme.surface
    dimOpacity: 0.6
    fadeInMs: 200
    popInMs: 350
    fadeOutScale: 0.8
    // The controller removes the dialog once this has run (DIALOG_CLOSE_MS).
    fadeOutMs: 150
    onBackdropPressed: (button) => {
        if (button === Qt.LeftButton)
            dialog.controller.closePairingDialog();
    }

    DialogTitle {
        objectName: "pairingTitle"
        text: "كود الربط السريع ⚡"
        font.pixelSize: dialog.m.FONT_TITLE
        font.bold: false
    }
    AppText {
        objectName: "pairingMessage"
        width: parent.width
        text: "سيظهر لك إشعار من واتساب على هاتفك، أدخل فيه هذا الرمز لإتمام الربط. إذا لم يظهر لك الإشعار، اختر 'الربط برقم الهاتف' من أسفل شاشة الواتساب تحت خانة تصوير الـ QR."
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.bodyFont
        font.pixelSize: dialog.m.FONT_BODY
        lineHeight: 1.2
    }
    Rectangle {
        width: parent.width
        height: dialog.m.CODE_BOX_HEIGHT
        radius: dialog.m.CORNER_RADIUS
        color: Theme.codeBox
        border.width: dialog.m.BORDER
        border.color: Theme.codeBoxBorder

        AppText {
            objectName: "pairingCodeText"
            anchors.fill: parent
            anchors.leftMargin: dialog.m.SEPARATION_SM
            anchors.rightMargin: dialog.m.SEPARATION_SM
            LayoutMirroring.enabled: false
            text: dialog.controller.formattedPairingCode
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            font.family: "monospace"
            font.bold: true
            font.pixelSize: dialog.m.FONT_PAIRING_CODE
        }
    }
    PrimaryButton {
        objectName: "copyCodeButton"
        width: parent.width
        height: dialog.m.BUTTON_HEIGHT
        fillColor: dialog.controller.codeCopied ? Theme.success : Theme.primary
        text: dialog.controller.copyButtonText
        onClicked: dialog.controller.copyPairingCode()
    }
    PrimaryButton {
        objectName: "closeDialogButton"
        width: parent.width
        height: dialog.m.BUTTON_HEIGHT
        fillColor: Theme.neutralButton
        textColor: Theme.text
        text: "إغلاق النافذة"
        onClicked: dialog.controller.closePairingDialog()
    }
}

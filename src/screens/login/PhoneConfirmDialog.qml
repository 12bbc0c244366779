pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Login

// Asks the merchant to check the WhatsApp number before a code goes to it.
Item {
    id: dialog

    required property LoginController controller
    readonly property LoginMetrics m: dialog.controller.metrics

    objectName: "phoneConfirmDialog"
    opacity: dialog.controller.confirmDialogClosing ? 0 : 1
    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    Rectangle {
        id: backdrop

        anchors.fill: parent
        color: "black"
        opacity: 0

        // Takes every touch while the dialog is up.
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: panel

        anchors.centerIn: parent
        width: Math.min(420 * dialog.m.ui_scale, 0.88 * dialog.width)
        height: content.height + 2 * dialog.m.px(24)
        radius: dialog.m.CORNER_RADIUS_LG
        color: Theme.surface
        opacity: 0
        scale: 0.9

        Column {
            id: content

            x: dialog.m.px(24)
            y: dialog.m.px(24)
            width: panel.width - 2 * dialog.m.px(24)
            spacing: dialog.m.px(12)

            AppText {
                width: parent.width
                text: "💬"
                font.pixelSize: dialog.m.px(48)
                horizontalAlignment: Text.AlignHCenter
            }
            AppText {
                width: parent.width
                text: "تأكيد رقم الواتساب"
                color: Theme.text
                font.family: Theme.bodyFont
                font.bold: true
                font.pixelSize: dialog.m.FONT_TITLE
                horizontalAlignment: Text.AlignHCenter
            }
            AppText {
                width: parent.width
                text: "سوف يصلك رمز التحقق على هذا الرقم على الواتساب"
                color: Theme.mutedText
                font.family: Theme.bodyFont
                font.pixelSize: dialog.m.FONT_BODY
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Rectangle {
                width: parent.width
                height: dialog.m.FIELD_HEIGHT
                radius: dialog.m.CORNER_RADIUS
                color: "#EEF3FF"
                border.width: dialog.m.BORDER_WIDTH
                border.color: Theme.primary

                AppText {
                    objectName: "confirmPhoneLabel"
                    anchors.centerIn: parent
                    text: dialog.controller.confirmPhoneLine
                    color: Theme.primary
                    font.family: Theme.bodyFont
                    font.pixelSize: dialog.m.FONT_TITLE
                    // "+967 777..." reads left to right whatever the page's direction.
                    textFormat: Text.PlainText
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
                    radius: dialog.m.CORNER_RADIUS
                    fontSize: dialog.m.FONT_BUTTON
                    outlined: true
                    text: "تعديل الرقم ✎"
                    onClicked: dialog.controller.editPhoneNumber()
                }
                PrimaryButton {
                    objectName: "sendCodeButton"
                    width: (parent.width - parent.spacing) / 2
                    height: dialog.m.DIALOG_BTN_HEIGHT
                    radius: dialog.m.CORNER_RADIUS
                    fontSize: dialog.m.FONT_BUTTON
                    fillColor: Theme.success
                    enabled: !dialog.controller.confirmSending
                    text: dialog.controller.confirmSendText
                    onClicked: dialog.controller.sendCode()
                }
            }
        }
    }

    // Starts once the dialog stands in the scene, so its first frame is the transparent one.
    ParallelAnimation {
        running: true
        paused: running && AppPause.paused
        NumberAnimation { target: backdrop; property: "opacity"; to: 0.6; duration: 300 }
        NumberAnimation { target: panel; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutBack; easing.overshoot: 1.2 }
        NumberAnimation { target: panel; property: "opacity"; to: 1; duration: 300 }
    }
}

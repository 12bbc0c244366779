pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Linking

// The pairing code, for a merchant who cannot scan: WhatsApp asks for it in its notification.
Item {
    id: dialog

    required property LinkingController controller
    readonly property LinkingMetrics m: controller.metrics

    objectName: "pairingDialog"

    Rectangle {
        id: dim
        objectName: "pairingDialogLayer"
        anchors.fill: parent
        color: "black"
        opacity: 0

        // Takes every press; one of the primary button outside the panel closes the dialog.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
        MouseArea {
            objectName: "pairingDialogOutside"
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: "إغلاق النافذة"
            Accessible.onPressAction: dialog.controller.closePairingDialog()
            acceptedButtons: Qt.LeftButton
            onPressed: dialog.controller.closePairingDialog()
        }
    }

    Rectangle {
        id: panel
        objectName: "pairingDialogPanel"
        anchors.centerIn: parent
        width: dialog.controller.dialogWidth
        height: content.implicitHeight + 2 * dialog.m.DIALOG_PADDING
        radius: dialog.m.CORNER_RADIUS_LG
        color: "white"
        opacity: 0
        scale: 0.9

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Column {
            id: content
            anchors.fill: parent
            anchors.margins: dialog.m.DIALOG_PADDING
            spacing: dialog.m.SEPARATION

            AppText {
                width: parent.width
                text: "كود الربط السريع ⚡"
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: Theme.headingFont
                font.pixelSize: dialog.m.FONT_TITLE
            }
            AppText {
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
                radius: dialog.m.CORNER_RADIUS_MD
                color: "#EFF6FF"
                border.width: dialog.m.BORDER_WIDTH
                border.color: "#BFDBFE"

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
                radius: dialog.m.CORNER_RADIUS_MD
                fontSize: dialog.m.FONT_BUTTON
                fillColor: dialog.controller.codeCopied ? Theme.success : Theme.primary
                text: dialog.controller.copyButtonText
                onClicked: dialog.controller.copyPairingCode()
            }
            PrimaryButton {
                objectName: "closeDialogButton"
                width: parent.width
                height: dialog.m.BUTTON_HEIGHT
                radius: dialog.m.CORNER_RADIUS_MD
                fontSize: dialog.m.FONT_BUTTON
                fillColor: "#E5E7EB"
                textColor: Theme.text
                text: "إغلاق النافذة"
                onClicked: dialog.controller.closePairingDialog()
            }
        }
    }

    ParallelAnimation {
        running: !dialog.controller.pairingDialogClosing
        NumberAnimation { target: dim; property: "opacity"; from: 0; to: 0.6; duration: 200 }
        NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: 200 }
        NumberAnimation {
            target: panel; property: "scale"; from: 0.9; to: 1.0; duration: 350
            easing.type: Easing.OutBack
        }
    }

    ParallelAnimation {
        running: dialog.controller.pairingDialogClosing
        NumberAnimation { target: dim; property: "opacity"; to: 0; duration: 150 }
        NumberAnimation { target: panel; property: "opacity"; to: 0; duration: 150 }
        NumberAnimation { target: panel; property: "scale"; to: 0.8; duration: 150 }
    }
}

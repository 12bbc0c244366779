pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Dashboard

// The bot link as a QR card in the brand's colours, with the app logo in its middle, and
// the button that saves it to the phone's gallery. It comes and goes at once; any press beside
// the card closes it.
ModalDialog {
    id: layer

    required property BotLinkController controller
    required property DashboardMetrics metrics
    readonly property int margin: metrics.QR_MARGIN
    readonly property real qrSide: Math.min(metrics.QR_SIDE, layer.panelWidth - 2 * margin)
    readonly property real badgeSide: (controller.qr_logo_ratio + 0.08) * qrSide

    objectName: "botQrDialog"
    panel.objectName: "botQrPanel"
    shown: controller.qr_dialog_open
    padding: layer.margin
    spacing: layer.metrics.px(10)
    radius: layer.metrics.CORNER_RADIUS_LG
    panelColor: Theme.surface
    dimOpacity: 0.58
    popFromScale: 1
    fadeOutScale: 1
    popInMs: 0
    fadeInMs: 0
    fadeOutMs: 0
    onBackdropPressed: layer.controller.close_bot_qr_dialog()

    DialogTitle {
        objectName: "botQrTitle"
        text: "QR Code بوت متجرك"
        font.pixelSize: layer.metrics.FONT_DIALOG_TITLE
        font.bold: false
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: layer.qrSide
        height: layer.qrSide

        ImageView {
            objectName: "botQrPicture"
            anchors.fill: parent
            image: layer.controller.qr_image
        }
        Rectangle {
            objectName: "botQrBadge"
            anchors.centerIn: parent
            width: layer.badgeSide
            height: layer.badgeSide
            radius: Math.max(6, Math.floor(0.18 * layer.badgeSide))
            color: layer.controller.qr_light_color
            visible: badgeLogo.status === Image.Ready

            CrispImage {
                id: badgeLogo
                anchors.fill: parent
                anchors.margins: Math.max(4, Math.floor(0.12 * layer.badgeSide))
                source: layer.controller.qr_logo_source
                smooth: true
            }
        }
    }

    AppText {
        width: parent.width
        text: "امسحه بالكاميرا لفتح محادثة بوت متجرك"
        color: Theme.mutedText
        font.family: Theme.bodyFont
        font.pixelSize: layer.metrics.FONT_LINK
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    PrimaryButton {
        objectName: "botQrSaveButton"
        width: parent.width
        height: layer.metrics.BUTTON_HEIGHT
        outlined: true
        text: layer.controller.save_button_text
        ToolTip.visible: hovered
        ToolTip.text: "حفظ صورة QR في معرض الهاتف"
        ToolTip.delay: 500
        onClicked: layer.controller._save_branded_qr_image()
    }
    PrimaryButton {
        objectName: "botQrShareButton"
        width: parent.width
        height: layer.metrics.BUTTON_HEIGHT
        visible: layer.controller.share_offered
        radius: layer.metrics.CORNER_RADIUS
        fontSize: layer.metrics.FONT_BUTTON
        text: layer.controller.share_qr_text
        onClicked: layer.controller.share_bot_qr()
    }
    PrimaryButton {
        objectName: "botQrCloseButton"
        width: parent.width
        height: layer.metrics.BUTTON_HEIGHT
        outlined: true
        fillColor: Theme.mutedText
        text: "إغلاق"
        onClicked: layer.controller.close_bot_qr_dialog()
    }
}

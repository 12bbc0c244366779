pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Dashboard

// The drawer's card that copies the bot link and opens its QR card; absent for the
// networks sector.
Rectangle {
    id: card

    required property BotLinkController controller
    required property DashboardMetrics metrics

    objectName: "botLinkCopyCard"
    visible: controller.offered
    implicitHeight: visible ? content.implicitHeight + 2 * metrics.CARD_PADDING : 0
    radius: metrics.CARD_RADIUS
    color: Theme.glassCard
    border.width: metrics.CARD_BORDER
    border.color: Theme.linkAccent

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: card.metrics.CARD_PADDING
        spacing: card.metrics.CARD_SPACING

        AppText {
            width: parent.width
            text: "🔗 رابط بوت متجرك"
            color: Theme.text
            font.family: Theme.bodyFont
            font.bold: true
            font.pixelSize: card.metrics.FONT_CARD_TITLE
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            objectName: "botLinkText"
            width: parent.width
            text: LabelText.shown(card.controller.bot_link)
            color: Theme.primary
            font.family: Theme.bodyFont
            font.pixelSize: card.metrics.FONT_LINK
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: false
        }
        AppText {
            width: parent.width
            text: "انسخه وشاركه مع عملائك لبدء المحادثة"
            color: Theme.mutedText
            font.family: Theme.bodyFont
            font.pixelSize: Math.max(9, Math.floor(0.85 * card.metrics.FONT_LINK))
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "botLinkCopyButton"
            width: parent.width
            height: 0.85 * card.metrics.BUTTON_HEIGHT
            radius: card.metrics.LINK_RADIUS
            fontSize: card.metrics.FONT_LINK
            text: card.controller.copy_button_text
            fillColor: card.controller.link_copied ? Theme.success : Theme.primary
            ToolTip.visible: hovered
            ToolTip.text: "نسخ رابط بوت المتجر"
            ToolTip.delay: 500
            onClicked: card.controller._on_copy_bot_link_pressed()
        }
        PrimaryButton {
            objectName: "botLinkShareButton"
            width: parent.width
            height: 0.85 * card.metrics.BUTTON_HEIGHT
            visible: card.controller.share_offered
            radius: card.metrics.LINK_RADIUS
            fontSize: card.metrics.FONT_LINK
            text: card.controller.share_link_text
            onClicked: card.controller.share_bot_link()
        }
        PrimaryButton {
            objectName: "botLinkQrButton"
            width: parent.width
            height: 0.85 * card.metrics.BUTTON_HEIGHT
            radius: card.metrics.LINK_RADIUS
            fontSize: card.metrics.FONT_LINK
            outlined: true
            text: "▣ عرض QR Code"
            ToolTip.visible: hovered
            ToolTip.text: "عرض QR Code لرابط بوت المتجر"
            ToolTip.delay: 500
            onClicked: card.controller._show_bot_qr_dialog()
        }
    }
}

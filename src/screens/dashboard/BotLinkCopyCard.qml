pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens

// The drawer's card that copies the bot link and opens its QR card; absent for the
// networks sector.
Rectangle {
    id: card

    required property BotLinkController controller
    required property real uiScale
    property real buttonHeight: 46 * uiScale
    readonly property int padding: Math.max(6, Math.floor(12 * uiScale))
    readonly property int secondaryFont: Math.max(10, Math.floor(14 * uiScale))

    objectName: "botLinkCopyCard"
    visible: controller.offered
    implicitHeight: visible ? content.implicitHeight + 2 * padding : 0
    radius: Math.max(8, Math.floor(14 * uiScale))
    color: "#B3FFFFFF"
    border.width: Math.max(1, Math.floor(1.5 * uiScale))
    border.color: "#06B6D4"

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: Math.max(4, Math.floor(8 * card.uiScale))

        Text {
            width: parent.width
            text: "🔗 رابط بوت متجرك"
            color: Theme.text
            font.family: Theme.bodyFont
            font.bold: true
            font.pixelSize: Math.max(11, Math.floor(16 * card.uiScale))
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "botLinkText"
            width: parent.width
            text: card.controller.bot_link
            textFormat: Text.PlainText
            color: Theme.primary
            font.family: Theme.bodyFont
            font.pixelSize: card.secondaryFont
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: false
        }
        Text {
            width: parent.width
            text: "انسخه وشاركه مع عملائك لبدء المحادثة"
            color: Theme.mutedText
            font.family: Theme.bodyFont
            font.pixelSize: Math.max(9, Math.floor(0.85 * card.secondaryFont))
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "botLinkCopyButton"
            width: parent.width
            height: 0.85 * card.buttonHeight
            radius: Math.max(6, Math.floor(10 * card.uiScale))
            fontSize: card.secondaryFont
            text: card.controller.copy_button_text
            fillColor: card.controller.link_copied ? Theme.success : Theme.primary
            ToolTip.visible: hovered
            ToolTip.text: "نسخ رابط بوت المتجر"
            ToolTip.delay: 500
            onClicked: card.controller._on_copy_bot_link_pressed()
        }
        PrimaryButton {
            objectName: "botLinkQrButton"
            width: parent.width
            height: 0.85 * card.buttonHeight
            radius: Math.max(6, Math.floor(10 * card.uiScale))
            fontSize: card.secondaryFont
            outlined: true
            text: "▣ عرض QR Code"
            ToolTip.visible: hovered
            ToolTip.text: "عرض QR Code لرابط بوت المتجر"
            ToolTip.delay: 500
            onClicked: card.controller._show_bot_qr_dialog()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Dashboard

// The header's entry that opens the store's chat page; absent for the networks sector.
Item {
    id: entry

    required property BotLinkController controller
    required property DashboardMetrics metrics

    objectName: "HeaderBotLinkContainer"
    visible: controller.offered
    implicitWidth: button.implicitWidth
    implicitHeight: visible ? Math.max(0.62 * metrics.BUTTON_HEIGHT, button.implicitHeight) : 0

    Button {
        id: button
        objectName: "BtnStoreBotLink"
        // The start edge: under the store name's first word, right to left.
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.implicitHeight
        flat: true
        hoverEnabled: true
        text: "🔗 رابط بوت المتجر"
        Accessible.name: text
        Accessible.onPressAction: button.clicked()
        ToolTip.visible: hovered
        // The link's session part is percent-encoded, so the tooltip's text holds no markup.
        ToolTip.text: LabelText.shown(entry.controller.bot_link)
        ToolTip.delay: 500
        leftPadding: entry.metrics.CARD_PADDING
        rightPadding: leftPadding
        font.family: Theme.bodyFont
        font.pixelSize: entry.metrics.FONT_LINK
        contentItem: AppText {
            Accessible.ignored: true
            text: button.text
            font: button.font
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: entry.metrics.LINK_RADIUS
            color: button.hovered || button.down ? Theme.linkChipPressed : Theme.linkChip
        }
        onClicked: entry.controller.open_bot_link()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens

// The header's entry that opens the store's chat page; absent for the networks sector.
Item {
    id: entry

    required property BotLinkController controller
    required property real uiScale
    property real buttonHeight: 46 * uiScale

    objectName: "HeaderBotLinkContainer"
    visible: controller.offered
    implicitWidth: button.implicitWidth
    implicitHeight: visible ? Math.max(0.62 * buttonHeight, button.implicitHeight) : 0

    Button {
        id: button
        objectName: "BtnStoreBotLink"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.implicitHeight
        flat: true
        hoverEnabled: true
        text: "🔗 رابط بوت المتجر"
        Accessible.name: text
        ToolTip.visible: hovered
        ToolTip.text: entry.controller.bot_link
        ToolTip.delay: 500
        leftPadding: Math.max(8, Math.floor(12 * entry.uiScale))
        rightPadding: leftPadding
        font.family: Theme.bodyFont
        font.pixelSize: Math.max(10, Math.floor(14 * entry.uiScale))
        contentItem: Text {
            text: button.text
            font: button.font
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: Math.max(6, Math.floor(10 * entry.uiScale))
            color: button.hovered || button.down ? "#D8E9FF" : "#E8F1FF"
        }
        onClicked: entry.controller.open_bot_link()
    }
}

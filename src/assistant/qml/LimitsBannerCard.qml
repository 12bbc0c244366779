pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// Why the chat is locked, or how few messages are left today; with the way to recharge.
Rectangle {
    id: banner
    objectName: "limitsBanner"

    required property AssistantMetrics m
    // The limits live in the core library, which has no QML module of its own: lint cannot see
    // their properties, so they are read through an untyped handle.
    readonly property var limits: MovariAiChat.limits

    visible: banner.limits.banner_visible
    color: banner.limits.banner_is_lock ? Theme.limitsLockBanner : Theme.limitsWarningBanner
    height: column.implicitHeight + 2 * m.PADDING

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: banner.m.MARGIN
        spacing: banner.m.PADDING

        AppText {
            objectName: "limitsBannerText"
            width: parent.width
            text: banner.limits.banner_text
            color: banner.limits.banner_is_lock ? Theme.limitsLockBannerText : Theme.limitsWarningBannerText
            font.pixelSize: banner.m.FONT_SMALL
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        PrimaryButton {
            objectName: "rechargeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: banner.limits.recharge_button_visible
            height: banner.m.ROUND_BUTTON_SIZE
            radius: height / 2
            focusPolicy: Qt.NoFocus
            fontSize: banner.m.FONT_SMALL
            text: "إعادة الشحن الآن 💳"
            onClicked: MovariAiChat.recharge_requested()
        }
    }
}

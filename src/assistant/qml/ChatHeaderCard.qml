pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Assistant

// The assistant's avatar, title and status line, and the close button. A tap on the avatar or
// the title opens the about panel.
Rectangle {
    id: header

    required property AssistantMetrics m

    height: m.HEADER_HEIGHT
    color: Theme.surface
    border.color: Theme.assistantBorder

    PressArea {
        id: aboutArea
        objectName: "assistantAboutButton"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: identity.width + 2 * header.m.MARGIN
        focusPolicy: Qt.NoFocus
        text: "عن Movari AI"
        onClicked: MovariAiChat.open_about()
    }

    Row {
        id: identity
        anchors.left: parent.left
        anchors.leftMargin: header.m.MARGIN
        anchors.verticalCenter: parent.verticalCenter
        spacing: header.m.PADDING

        AvatarCard {
            size: header.m.AVATAR_SIZE
            anchors.verticalCenter: parent.verticalCenter
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                objectName: "assistantTitle"
                text: "Movari AI"
                font.family: Theme.headingFont
                font.bold: true
                font.pixelSize: header.m.FONT_TITLE
                color: Theme.assistantText
            }
            AppText {
                objectName: "assistantStatus"
                text: MovariAiChat.status_text
                font.pixelSize: header.m.FONT_SMALL
                color: MovariAiChat.sending ? Theme.primary : Theme.success
            }
        }
    }

    PrimaryButton {
        objectName: "assistantCloseButton"
        anchors.right: parent.right
        anchors.rightMargin: header.m.MARGIN
        anchors.verticalCenter: parent.verticalCenter
        width: header.m.ROUND_BUTTON_SIZE
        height: header.m.ROUND_BUTTON_SIZE
        radius: height / 2
        visible: !MovariAiChat.about_open
        focusPolicy: Qt.NoFocus
        text: "✕"
        fontSize: header.m.FONT_TITLE
        fillColor: Theme.assistantControl
        textColor: Theme.assistantControlText
        Accessible.name: "إغلاق المحادثة"
        ToolTip.visible: hovered
        ToolTip.text: "إغلاق المحادثة"
        onClicked: MovariAiChat.close_chat()
    }
}

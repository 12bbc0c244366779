pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Conversations

// One customer's messages, oldest first, with the card of what is coming under them.
Item {
    id: panel

    required property ConversationViewerController controller
    required property ConversationViewerMetrics m

    Item {
        id: header
        width: parent.width
        height: panel.m.ICON_BUTTON

        PrimaryButton {
            id: back
            objectName: "messagesBack"
            anchors.left: parent.left
            width: panel.m.ICON_BUTTON
            height: panel.m.ICON_BUTTON
            text: "→"
            Accessible.name: "رجوع إلى العملاء"
            outlined: true
            fontSize: panel.m.FONT_TITLE
            onClicked: panel.controller.goBack()
        }
        AppText {
            objectName: "messagesTitle"
            anchors.left: back.right
            anchors.leftMargin: panel.m.SEPARATION
            anchors.right: chat.visible ? chat.left : refresh.left
            anchors.rightMargin: panel.m.SEPARATION
            anchors.verticalCenter: parent.verticalCenter
            text: panel.controller.openCustomerTitle
            font.pixelSize: panel.m.FONT_TITLE
            font.bold: true
            elide: Text.ElideRight
        }
        PrimaryButton {
            id: chat
            objectName: "messagesOpenChat"
            anchors.right: refresh.left
            anchors.rightMargin: panel.m.SEPARATION
            width: panel.m.ICON_BUTTON
            height: panel.m.ICON_BUTTON
            visible: panel.controller.canChatOpenCustomer
            text: "💬"
            Accessible.name: "مراسلة العميل على واتساب"
            ToolTip.visible: chat.hovered
            ToolTip.text: "مراسلة العميل على واتساب"
            fillColor: Theme.whatsapp
            radius: panel.m.CORNER_RADIUS
            fontSize: panel.m.FONT_BODY
            onClicked: panel.controller.openCustomerChat()
        }
        PrimaryButton {
            id: refresh
            objectName: "messagesRefresh"
            anchors.right: parent.right
            width: panel.m.ICON_BUTTON
            height: panel.m.ICON_BUTTON
            text: "🔄"
            Accessible.name: "تحديث الرسائل من السيرفر"
            ToolTip.visible: refresh.hovered
            ToolTip.text: "تحديث الرسائل من السيرفر"
            outlined: true
            fontSize: panel.m.FONT_BODY
            onClicked: panel.controller._refresh_all()
        }
    }

    StatusLineCard {
        id: status
        objectName: "messagesStatus"
        anchors.top: header.bottom
        anchors.topMargin: visible ? panel.m.SEPARATION : 0
        width: parent.width
        height: visible ? implicitHeight : 0
        visible: text.length > 0
        status: panel.controller.messagesStatus
        font.pixelSize: panel.m.FONT_BODY
    }

    ListView {
        id: list
        objectName: "messagesList"
        anchors.top: status.bottom
        anchors.topMargin: panel.m.SEPARATION
        anchors.bottom: comingSoon.top
        anchors.bottomMargin: panel.m.SEPARATION
        width: parent.width
        clip: true
        spacing: panel.m.SEPARATION
        boundsBehavior: Flickable.StopAtBounds
        model: panel.controller.messages
        delegate: MessageBubbleDelegate {
            width: list.width
            controller: panel.controller
            m: panel.m
        }

        Connections {
            target: panel.controller
            function onScrollMessagesToEnd() { list.positionViewAtEnd(); }
        }
    }

    SurfaceCard {
        id: comingSoon
        objectName: "comingSoonCard"
        anchors.bottom: parent.bottom
        width: parent.width
        height: soonRow.implicitHeight + 2 * panel.m.CARD_PADDING
        radius: panel.m.CORNER_RADIUS

        Row {
            id: soonRow
            x: panel.m.CARD_PADDING
            y: panel.m.CARD_PADDING
            width: parent.width - 2 * panel.m.CARD_PADDING
            spacing: panel.m.SEPARATION

            AppText {
                id: bell
                text: "🔔"
                font.pixelSize: panel.m.FONT_TITLE
                Accessible.ignored: true
            }
            Column {
                width: parent.width - bell.width - parent.spacing
                spacing: 2

                AppText {
                    width: parent.width
                    text: "قريبًا: إشعارات ترويجية لعملائك"
                    font.pixelSize: panel.m.FONT_BODY
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                AppText {
                    width: parent.width
                    text: "قريبًا تستطيع من هنا إرسال إشعارات ترويجية وعروض لكل عميل راسل متجرك. تابعنا على حسابات التواصل لتعرف بها أولًا."
                    color: Theme.mutedText
                    font.pixelSize: panel.m.FONT_SMALL
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}

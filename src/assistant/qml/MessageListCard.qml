pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Assistant

// The conversation: the newest messages, the typing indicator below them and "رسائل جديدة ↓"
// over the lower edge when an answer came while the merchant had scrolled up.
Item {
    id: area

    required property AssistantMetrics m

    clip: true

    ListView {
        id: list
        objectName: "messageList"

        anchors.fill: parent
        anchors.topMargin: area.m.PADDING
        anchors.bottomMargin: typing.visible ? typing.height + 2 * area.m.PADDING : area.m.PADDING
        spacing: area.m.PADDING
        model: MovariAiChat.messages
        // Every row of the (at most sixty) stays built, so a row scrolled back into view does not
        // pop in or reveal its text again.
        cacheBuffer: 1000000
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: "المحادثة"

        delegate: MessageBubbleDelegate {
            width: list.width
            m: area.m
            viewWidth: area.width
            onRevealEnded: hold.rowRevealEnded()
        }

        onMovementEnded: hold.movementEnded()
        Component.onCompleted: positionViewAtEnd()
    }

    NewestMessageHold {
        id: hold
        chat: MovariAiChat
        contentY: list.contentY
        contentHeight: list.contentHeight
        viewHeight: list.height
        originY: list.originY
        // Once a frame at most: a stored conversation grows row by row as it is laid out.
        onEndRequested: toEnd.restart()
    }

    // Below the messages while the assistant writes; it is neither stored nor counted.
    TypingIndicatorCard {
        id: typing
        objectName: "typingIndicator"
        anchors.right: parent.right
        anchors.rightMargin: area.m.MARGIN
        anchors.bottom: parent.bottom
        anchors.bottomMargin: area.m.PADDING
        m: area.m
        visible: MovariAiChat.sending
    }

    // One frame later, once the new row is laid out.
    Timer {
        id: toEnd
        interval: 0
        onTriggered: list.positionViewAtEnd()
    }

    PrimaryButton {
        id: newMessages
        objectName: "newMessagesButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: area.m.PADDING
        visible: hold.newMessagesShown
        height: area.m.ROUND_BUTTON_SIZE * 0.8
        radius: height / 2
        focusPolicy: Qt.NoFocus
        fontSize: area.m.FONT_SMALL
        text: "رسائل جديدة ↓"
        onClicked: hold.showNewest()
    }
}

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

        // At the bottom when nothing scrolls, or within 40 px of the end.
        readonly property bool atBottom: contentHeight <= height || contentY >= contentHeight - height - 40 + originY
        // The list stays on its newest message while it stands there, also when rows grow after
        // they are laid out (a text held to its width, a picture) or the list grows shorter (the
        // chips at opening, the keyboard); the merchant's scroll lets it go, a scroll back takes it again.
        property bool heldAtEnd: true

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
            onRevealEnded: if (list.atBottom) list.positionViewAtEnd()
        }

        onAtBottomChanged: if (atBottom) newMessages.visible = false
        onMovementEnded: heldAtEnd = atBottom
        // Once a frame at most: a stored conversation grows row by row as it is laid out.
        onContentHeightChanged: if (heldAtEnd) toEnd.restart()
        onHeightChanged: if (heldAtEnd) toEnd.restart()
        Component.onCompleted: positionViewAtEnd()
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

    Connections {
        target: MovariAiChat
        function onMessage_added(is_user) {
            if (is_user || list.atBottom)
                toEnd.restart();
            else
                newMessages.visible = true;
        }
        function onScroll_to_end_requested() {
            toEnd.restart();
        }
        function onSendingChanged() {
            if (MovariAiChat.sending)
                toEnd.restart();
        }
        function onOpenChanged() {
            if (MovariAiChat.is_open && !MovariAiChat.closing)
                toEnd.restart();
        }
    }

    // One frame later, once the new row is laid out.
    Timer {
        id: toEnd
        interval: 0
        onTriggered: {
            list.heldAtEnd = true;
            list.positionViewAtEnd();
        }
    }

    PrimaryButton {
        id: newMessages
        objectName: "newMessagesButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: area.m.PADDING
        visible: false
        height: area.m.ROUND_BUTTON_SIZE * 0.8
        radius: height / 2
        focusPolicy: Qt.NoFocus
        fontSize: area.m.FONT_SMALL
        text: "رسائل جديدة ↓"
        onClicked: {
            list.heldAtEnd = true;
            list.positionViewAtEnd();
            visible = false;
        }
    }
}

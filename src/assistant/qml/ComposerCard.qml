pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Assistant

// The message being written, growing with its rows, and the send button.
Rectangle {
    id: composer

    required property AssistantMetrics m

    height: field.height + 2 * m.PADDING
    color: Theme.surface
    border.color: Theme.assistantBorder

    TextArea {
        id: field
        objectName: "messageInput"
        anchors.left: parent.left
        anchors.right: sendButton.left
        anchors.margins: composer.m.PADDING
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(composer.m.INPUT_MIN_HEIGHT,
                         Math.min(composer.m.INPUT_MAX_HEIGHT, lineCount * (font.pixelSize * 1.4) + composer.m.INPUT_EXTRA_HEIGHT))
        wrapMode: TextEdit.Wrap
        readOnly: MovariAiChat.input_read_only
        font.family: Theme.bodyFont
        font.pixelSize: composer.m.FONT_BUBBLE
        horizontalAlignment: TextEdit.AlignRight
        background: Rectangle {
            radius: composer.m.CORNER_RADIUS
            color: Theme.surfaceMuted
            border.color: field.activeFocus ? Theme.assistantAccent : Theme.assistantBorder
        }
        Accessible.name: "اكتب رسالتك…"

        // The field itself is named by this text; it is drawn, not read twice.
        AppText {
            anchors.fill: parent
            anchors.margins: field.padding
            visible: field.text === ""
            text: "اكتب رسالتك…"
            color: Theme.mutedText
            font: field.font
            Accessible.ignored: true
        }
        onTextChanged: MovariAiChat.input_text = text

        Connections {
            target: MovariAiChat
            function onInputChanged() {
                if (field.text !== MovariAiChat.input_text)
                    field.text = MovariAiChat.input_text;
            }
        }
    }

    PrimaryButton {
        id: sendButton
        objectName: "sendButton"
        anchors.right: parent.right
        anchors.rightMargin: composer.m.PADDING
        anchors.verticalCenter: parent.verticalCenter
        width: composer.m.ROUND_BUTTON_SIZE
        height: width
        radius: width / 2
        focusPolicy: Qt.NoFocus
        enabled: MovariAiChat.send_enabled
        text: "➤"
        fontSize: composer.m.FONT_TITLE
        // The arrow points to where the conversation runs: to the left.
        contentItem.rotation: 180
        Accessible.name: "إرسال الرسالة"
        ToolTip.visible: hovered
        ToolTip.text: "إرسال الرسالة"
        onClicked: MovariAiChat.send_message()
    }
}

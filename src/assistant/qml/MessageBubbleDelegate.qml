import QtQuick
import Kavora.Shell
import Kavora.Assistant

// One message: the assistant's at the row's start, the merchant's at its end, the content of its
// kind inside. A long press shows the copy button and shows a revealing text whole.
// Not a bound component file: Qt 6.4 refuses to let a Loader instantiate a bound file's inline
// components inside a view delegate, so the content components below reach the row by its id.
// qmllint disable unqualified
Item {
    id: row

    required property int index
    required property var content
    required property bool isUser
    required property var bubbleStyle
    required property string plainText
    required property int revealMs
    required property string revealText
    required property bool animate
    required property AssistantMetrics m
    property real viewWidth: width
    property bool copyShown: false
    // A long press shows a revealing text whole at once.
    property bool revealSkipped: false

    readonly property real maxWidth: Math.max(m.BUBBLE_MIN_MAX_WIDTH, viewWidth * bubbleStyle.width_share) - 2 * m.MARGIN
    readonly property real contentMaxWidth: maxWidth - 2 * (m.MARGIN + m.ui_scale * 2)
    readonly property string kind: content.kind

    signal revealEnded

    height: bubble.height
    // Sides are placed by hand: the assistant's on the right, the merchant's on the left.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    ListView.onReused: {
        copyShown = false;
        revealSkipped = false;
    }

    Rectangle {
        id: bubble
        objectName: "bubble_" + row.index
        anchors.left: row.isUser ? parent.left : undefined
        anchors.right: row.isUser ? undefined : parent.right
        anchors.leftMargin: row.m.MARGIN
        anchors.rightMargin: row.m.MARGIN
        width: Math.min(row.maxWidth, Math.max(loader.width, copyButton.visible ? copyButton.width : 0) + 2 * padding)
        height: loader.height + (copyButton.visible ? copyButton.height + row.m.PADDING : 0) + 2 * padding
        radius: row.bubbleStyle.corner_radius
        color: row.bubbleStyle.background
        border.color: row.bubbleStyle.border_color

        readonly property real padding: row.m.PADDING + row.m.ui_scale * 2

        // The corner towards the sender is sharp.
        Rectangle {
            width: parent.radius
            height: parent.radius
            anchors.top: parent.top
            x: row.isUser ? parent.width - width : 0
            radius: row.bubbleStyle.sharp_corner_radius
            color: parent.color
            border.color: parent.border.color
            Accessible.ignored: true
            Rectangle {
                x: row.isUser ? 0 : 1
                y: 1
                width: parent.width - 1
                height: parent.height - 1
                color: parent.color
            }
        }

        MouseArea {
            anchors.fill: parent
            pressAndHoldInterval: 600
            Accessible.ignored: true
            onPressAndHold: row.toggleCopy()
        }

        Loader {
            id: loader
            x: row.isUser ? bubble.padding : bubble.width - width - bubble.padding
            y: bubble.padding
            sourceComponent: {
                switch (row.kind) {
                case "image": return imageContent;
                case "file": return fileContent;
                case "audio": return audioContent;
                case "video": return videoContent;
                case "buttons": return buttonsContent;
                case "product": return productContent;
                case "carousel": return carouselContent;
                default: return row.isUser ? plainContent : richContent;
                }
            }
        }

        PrimaryButton {
            id: copyButton
            objectName: "copyButton_" + row.index
            x: row.isUser ? bubble.padding : bubble.width - width - bubble.padding
            anchors.top: loader.bottom
            anchors.topMargin: row.m.PADDING
            visible: row.copyShown && row.content.copy_text !== ""
            height: row.m.ROUND_BUTTON_SIZE * 0.8
            radius: height / 2
            focusPolicy: Qt.NoFocus
            fillColor: Theme.assistantAccentSoft
            textColor: Theme.primary
            fontSize: row.m.FONT_SMALL
            text: "نسخ 📋"
            onClicked: {
                MovariAiChat.copy_text(row.content.copy_text);
                row.copyShown = false;
            }
        }
    }

    // For a screen reader: the long press of the bubble.
    Item {
        objectName: "copyAction_" + row.index
        anchors.fill: bubble
        visible: row.content.copy_text !== ""
        Accessible.role: Accessible.Button
        Accessible.name: "إظهار زر النسخ"
        Accessible.onPressAction: row.toggleCopy()
    }

    function toggleCopy() {
        copyShown = !copyShown;
        MovariAiChat.long_press_feedback();
        revealSkipped = true;
    }

    ParallelAnimation {
        id: popIn
        NumberAnimation { target: bubble; property: "opacity"; from: 0; to: 1; duration: 160; easing.type: Easing.OutQuart }
        NumberAnimation { target: bubble; property: "scale"; from: 0.9; to: 1; duration: 180; easing.type: Easing.OutQuart }
    }
    Component.onCompleted: if (animate) popIn.start()

    Component {
        id: plainContent
        AppText {
            objectName: "userText_" + row.index
            width: Math.min(implicitWidth, row.contentMaxWidth)
            text: LabelText.shown(row.plainText)
            wrapMode: Text.Wrap
            font.pixelSize: row.m.FONT_BUBBLE
            color: row.bubbleStyle.text_color
        }
    }

    Component {
        id: richContent
        RichMessageText {
            objectName: "assistantText_" + row.index
            richText: row.content.text
            revealText: row.revealText
            revealMs: row.revealMs
            skipped: row.revealSkipped
            maxWidth: row.contentMaxWidth
            fontSize: row.m.FONT_BUBBLE
            textColor: row.bubbleStyle.text_color
            onRevealEnded: row.revealEnded()
        }
    }

    Component {
        id: imageContent
        Column {
            spacing: row.m.PADDING
            PictureCard {
                objectName: "messagePicture_" + row.index
                side: Math.min(row.m.IMAGE_SIDE, row.viewWidth * 0.72)
                url: row.content.url
                opensViewer: true
            }
            RichMessageText {
                visible: row.content.caption !== ""
                richText: row.content.caption
                maxWidth: Math.min(row.m.IMAGE_SIDE, row.viewWidth * 0.72)
                fullWidth: true
                fontSize: row.m.FONT_BUBBLE * 0.9
                textColor: row.bubbleStyle.text_color
            }
        }
    }

    Component {
        id: fileContent
        Row {
            spacing: row.m.PADDING
            AppText { text: "📄"; font.pixelSize: row.m.FONT_TITLE * 1.4; Accessible.ignored: true }
            Column {
                spacing: row.m.PADDING / 2
                AppText {
                    width: Math.min(implicitWidth, row.contentMaxWidth * 0.6)
                    text: LabelText.shown(row.content.filename)
                    wrapMode: Text.Wrap
                    font.pixelSize: row.m.FONT_BUBBLE
                }
                AppText {
                    visible: row.content.has_size
                    width: Math.min(implicitWidth, row.contentMaxWidth * 0.6)
                    wrapMode: Text.Wrap
                    text: LabelText.shown(row.content.size)
                    color: Theme.mutedText
                    font.pixelSize: row.m.FONT_SMALL
                }
                LinkButton {
                    objectName: "openFileButton_" + row.index
                    m: row.m
                    text: "فتح ⬇️"
                    enabled: row.content.url !== ""
                    onClicked: MovariAiChat.open_address(row.content.url)
                }
            }
        }
    }

    Component {
        id: audioContent
        Row {
            spacing: row.m.PADDING
            SoundClip {
                id: clip
                downloads: AppServices.downloads
                url: row.content.url
            }
            PrimaryButton {
                objectName: "playButton_" + row.index
                anchors.verticalCenter: parent.verticalCenter
                width: row.m.ROUND_BUTTON_SIZE
                height: width
                radius: width / 2
                focusPolicy: Qt.NoFocus
                text: clip.buttonText
                Accessible.name: clip.buttonName
                onClicked: clip.toggle()
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.contentMaxWidth - row.m.ROUND_BUTTON_SIZE - parent.spacing)
                wrapMode: Text.Wrap
                text: LabelText.shown(row.content.label)
                font.pixelSize: row.m.FONT_BUBBLE
            }
        }
    }

    Component {
        id: videoContent
        Column {
            spacing: row.m.PADDING
            Rectangle {
                width: 220 * row.m.ui_scale
                height: 140 * row.m.ui_scale
                radius: row.m.CORNER_RADIUS
                color: Theme.assistantVideoFrame
                Accessible.ignored: true
                AppText {
                    anchors.centerIn: parent
                    text: "▶️"
                    font.pixelSize: row.m.FONT_TITLE * 2
                    Accessible.ignored: true
                }
            }
            LinkButton {
                objectName: "openVideoButton_" + row.index
                m: row.m
                text: "فتح الفيديو خارجياً"
                enabled: row.content.url !== ""
                onClicked: MovariAiChat.open_address(row.content.url)
            }
        }
    }

    Component {
        id: buttonsContent
        Column {
            spacing: row.m.PADDING
            RichMessageText {
                visible: row.content.text !== ""
                richText: row.content.text
                maxWidth: row.contentMaxWidth
                fontSize: row.m.FONT_BUBBLE
                textColor: row.bubbleStyle.text_color
            }
            Flow {
                width: row.contentMaxWidth
                layoutDirection: Qt.RightToLeft
                spacing: 10
                Repeater {
                    model: row.content.buttons
                    PrimaryButton {
                        id: choice
                        required property var modelData
                        required property int index
                        objectName: "choiceButton_" + row.index + "_" + index
                        // A label from the backend elides inside the bubble.
                        width: Math.min(implicitWidth, row.contentMaxWidth)
                        height: Math.max(row.m.CHOICE_MIN_HEIGHT, implicitHeight)
                        outlined: true
                        fillColor: Theme.assistantAccent
                        focusPolicy: Qt.NoFocus
                        fontSize: row.m.FONT_SMALL
                        text: LabelText.shown(modelData.label)
                        background: Rectangle {
                            radius: row.m.CORNER_RADIUS
                            color: choice.down ? Theme.assistantAccentSoft : Theme.surface
                            border.color: Theme.assistantAccent
                            border.width: 1
                        }
                        onClicked: MovariAiChat.send_quick_message(modelData.value)
                    }
                }
            }
        }
    }

    Component {
        id: productContent
        ProductContentCard {
            m: row.m
            product: row.content
            maxWidth: row.contentMaxWidth
        }
    }

    Component {
        id: carouselContent
        ListView {
            objectName: "carousel_" + row.index
            width: row.contentMaxWidth
            height: row.m.CAROUSEL_HEIGHT
            orientation: ListView.Horizontal
            // The bubble's row is not mirrored; the strip runs right to left, its first card on the right.
            layoutDirection: Qt.RightToLeft
            spacing: row.m.PADDING
            clip: true
            model: row.content.items
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: "carouselCard_" + row.index + "_" + index
                width: row.m.CAROUSEL_CARD_WIDTH
                height: row.m.CAROUSEL_HEIGHT
                radius: row.m.CORNER_RADIUS
                color: Theme.surfaceMuted
                border.color: Theme.assistantBorder
                ProductContentCard {
                    x: row.m.PADDING
                    y: row.m.PADDING
                    m: row.m
                    product: card.modelData
                    maxWidth: card.width - 2 * row.m.PADDING
                    stacked: true
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// The assistant's text as rich text made by the app's Markdown rules, which escape the text
// first; a screen reader reads the words the bubble shows, not the Markdown they came from. A new text appears character by character: its
// visible characters show as plain text while they grow, then the formatted text takes over.
// Links open on a tap, and only for http and https.
Item {
    id: box

    required property string richText
    property string revealText: ""
    property int revealMs: 0
    required property real maxWidth
    property bool fullWidth: false
    required property real fontSize
    property color textColor: Theme.assistantText
    property bool skipped: false
    property real shown: revealMs > 0 ? 0 : 1

    signal revealEnded

    onSkippedChanged: if (skipped) {
        reveal.stop();
        shown = 1;
    }

    width: fullWidth ? maxWidth : Math.min(rich.implicitWidth, maxWidth)
    height: rich.height

    AppText {
        id: rich
        width: box.width
        text: box.richText
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        font.pixelSize: box.fontSize
        color: box.textColor
        opacity: box.shown < 1 ? 0 : 1
        Accessible.name: LabelText.plainOf(box.richText)
        onLinkActivated: link => MovariAiChat.open_address(link)
    }

    AppText {
        visible: box.shown < 1
        width: box.width
        text: box.revealText.substring(0, Math.round(box.shown * box.revealText.length))
        wrapMode: Text.Wrap
        font.pixelSize: box.fontSize
        color: box.textColor
        Accessible.ignored: true
    }

    NumberAnimation {
        id: reveal
        target: box
        property: "shown"
        from: 0
        to: 1
        duration: box.revealMs
        onFinished: box.revealEnded()
    }
    Component.onCompleted: if (revealMs > 0) reveal.start()
}

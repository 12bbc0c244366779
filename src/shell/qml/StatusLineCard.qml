pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// A screen's status line, drawn from its StatusLine: the text and the colour of its kind. In a
// scrolling page, give it the Flickable: the line comes into view when its controller asks.
AppText {
    id: line

    required property StatusLine status
    property Flickable flickable: null

    text: line.status.text
    color: line.status.color
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap

    ScrollIntoView {
        id: scroller
        flickable: line.flickable
        target: line
        margin: line.font.pixelSize
    }

    Connections {
        target: line.status
        function onRevealRequested() { scroller.reveal(); }
    }
}

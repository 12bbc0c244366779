pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// The title at the head of a dialog: centred across the panel, in the heading face.
AppText {
    width: parent ? parent.width : 0
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    font.family: Theme.headingFont
    font.bold: true
}

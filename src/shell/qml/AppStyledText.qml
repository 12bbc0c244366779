pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// A text with the app's own emphasis (bold words in its fixed strings). Only for texts the app
// writes itself: what comes from outside is shown by AppText.
AppText {
    id: label

    textFormat: Text.StyledText
    Accessible.name: LabelText.plainOf(label.text)
}

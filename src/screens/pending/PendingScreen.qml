pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// Stands for a screen that is not built yet: it shows the screen's id.
Rectangle {
    color: Theme.background

    AppText {
        anchors.centerIn: parent
        text: SceneTransition.currentScene
        color: Theme.mutedText
        font.family: Theme.bodyFont
        font.pixelSize: 20
    }
}

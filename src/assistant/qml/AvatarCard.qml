import QtQuick
import Kavora.Shell

// The assistant's round face: drawn, not read, by a screen reader.
Rectangle {
    id: avatar

    property real size: 40

    width: size
    height: size
    radius: size / 2
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.assistantAccent }
        GradientStop { position: 1; color: Theme.assistantAvatarEnd }
    }
    Accessible.ignored: true

    AppText {
        anchors.centerIn: parent
        text: "🤖"
        font.pixelSize: avatar.size * 0.55
        Accessible.ignored: true
    }
}

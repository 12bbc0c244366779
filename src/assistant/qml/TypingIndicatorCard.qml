pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Assistant
import Kavora.Shell

// Three dots that rise and sink in turn while the assistant writes.
Rectangle {
    id: bubble

    required property AssistantMetrics m

    width: dots.width + 4 * m.MARGIN
    height: m.ROUND_BUTTON_SIZE
    radius: height / 2
    color: Theme.surface
    border.color: Theme.assistantBorder
    Accessible.role: Accessible.StaticText
    Accessible.name: MovariAiChat.status_text

    Row {
        id: dots
        anchors.centerIn: parent
        spacing: bubble.m.PADDING
        Repeater {
            model: 3
            Rectangle {
                id: dot
                required property int index
                width: bubble.m.PADDING
                height: width
                radius: width / 2
                color: Theme.assistantTypingDot
                transform: Translate { id: lift }
                SequentialAnimation {
                    running: bubble.visible
                    loops: Animation.Infinite
                    PauseAnimation { duration: 150 * dot.index }
                    NumberAnimation { target: lift; property: "y"; to: -12; duration: 250 }
                    NumberAnimation { target: lift; property: "y"; to: 0; duration: 250 }
                    PauseAnimation { duration: 300 - 150 * dot.index }
                }
            }
        }
    }
}

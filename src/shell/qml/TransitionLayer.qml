pragma ComponentBehavior: Bound
import QtQuick

// The full-screen fade between screens, above everything else (the assistant included).
Rectangle {
    id: layer

    required property var transition

    color: Theme.background
    visible: transition.layerVisible || opacity > 0
    opacity: transition.layerCovering ? 1 : 0
    Behavior on opacity {
        NumberAnimation {
            duration: layer.transition.fadeMs
            easing.type: layer.transition.layerCovering ? Easing.OutSine : Easing.InSine
        }
    }

    // Covers the page below while it is being replaced.
    MouseArea {
        anchors.fill: parent
        enabled: layer.visible
        hoverEnabled: true
    }

    AppText {
        anchors.centerIn: parent
        text: "جاري التحميل... ⏳"
        color: Theme.primary
        font.family: Theme.bodyFont
        font.pixelSize: 38
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Splash

// What the splash shows over its welcome when the device is offline or the backend does not
// answer: the reason and a retry.
Rectangle {
    id: panel

    required property SplashController controller
    required property SplashMetrics m

    color: Theme.background

    // Takes every press while shown.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        spacing: panel.m.SEPARATION_LG

        CrispImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/qt/qml/Kavora/Shell/assets/crisis.png"
            width: panel.m.ICON_SIZE
            height: panel.m.ICON_SIZE
        }
        StatusLineCard {
            objectName: "statusLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(340 * panel.m.ui_scale, 0.8 * panel.width)
            status: panel.controller.status
            font.pixelSize: panel.m.FONT_TITLE
        }
        PrimaryButton {
            id: retryButton
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(190 * panel.m.ui_scale, 0.75 * panel.width)
            height: panel.m.BUTTON_HEIGHT
            radius: panel.m.CORNER_RADIUS_LG
            text: "🔄 إعادة المحاولة"
            onClicked: panel.controller.retry()
        }
    }

    SequentialAnimation {
        id: pressFeedback
        paused: running && AppServices.pause.paused
        NumberAnimation { target: retryButton; property: "scale"; to: 0.94; duration: 80 }
        NumberAnimation { target: retryButton; property: "scale"; to: 1.0; duration: 80 }
    }

    Connections {
        target: panel.controller
        function onRetryPressed() { pressFeedback.restart(); }
    }
}

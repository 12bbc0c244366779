pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Splash

Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property SplashMetrics m: controller.metrics

    color: Theme.background

    SplashController {
        id: controller
        objectName: "splashController"
        api: ApiManager
        transition: SceneTransition
        platform: AppPlatform
        clock: AppClock
        pause: AppPause
        downloads: AppDownloads
        viewSize: Qt.size(screen.width, screen.height)
    }

    // What the merchant sees while the checks run.
    Column {
        anchors.centerIn: parent
        spacing: screen.m.SEPARATION_LG

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/qt/qml/Kavora/Shell/assets/app_logo.png"
            width: screen.m.ICON_SIZE * 1.8
            height: width
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Kavora-AI"
            color: Theme.primary
            font.family: Theme.headingFont
            font.pixelSize: screen.m.FONT_TITLE * 1.6
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: !controller.panelShown && !AppPause.paused
            width: screen.m.ICON_SIZE * 0.6
            height: width
        }
    }

    Rectangle {
        id: panel
        objectName: "noConnectionPanel"
        anchors.fill: parent
        color: Theme.background
        visible: false
        opacity: 0
        scale: 0.9
        transformOrigin: Item.Center

        // Takes every press while shown.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            anchors.centerIn: parent
            spacing: screen.m.SEPARATION_LG

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/qt/qml/Kavora/Shell/assets/crisis.png"
                width: screen.m.ICON_SIZE
                height: screen.m.ICON_SIZE
                sourceSize.width: width * 2
                sourceSize.height: height * 2
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
            StatusLineCard {
                objectName: "statusLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(340 * screen.m.ui_scale, 0.8 * screen.width)
                status: controller.status
                font.pixelSize: screen.m.FONT_TITLE
            }
            PrimaryButton {
                id: retryButton
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(190 * screen.m.ui_scale, 0.75 * screen.width)
                height: screen.m.BUTTON_HEIGHT
                radius: screen.m.CORNER_RADIUS_LG
                fontSize: screen.m.FONT_BUTTON
                text: "🔄 إعادة المحاولة"
                onClicked: controller.retry()
            }
        }

    }

    SequentialAnimation {
        id: reveal
        PropertyAction { target: panel; property: "visible"; value: true }
        PropertyAction { target: panel; property: "scale"; value: 0.9 }
        PropertyAction { target: panel; property: "opacity"; value: 0 }
        ParallelAnimation {
            NumberAnimation { target: panel; property: "opacity"; to: 1; duration: 350 }
            NumberAnimation { target: panel; property: "scale"; to: 1; duration: 450; easing.type: Easing.OutBack; easing.overshoot: 1.2 }
        }
    }

    SequentialAnimation {
        id: conceal
        NumberAnimation { target: panel; property: "opacity"; to: 0; duration: 250 }
        PropertyAction { target: panel; property: "visible"; value: false }
    }

    SequentialAnimation {
        id: pressFeedback
        paused: running && AppPause.paused
        NumberAnimation { target: retryButton; property: "scale"; to: 0.94; duration: 80 }
        NumberAnimation { target: retryButton; property: "scale"; to: 1.0; duration: 80 }
    }

    Connections {
        target: controller
        function onRetryPressed() { pressFeedback.restart(); }
        function onPanelRevealed() { conceal.stop(); reveal.restart(); }
        function onPanelConcealed() {
            if (panel.visible) {
                reveal.stop();
                conceal.restart();
            }
        }
    }
}

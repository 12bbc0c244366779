pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Splash

Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property SplashMetrics m: controller.metrics
    KitMetrics.scale: screen.m

    color: Theme.background

    SplashController {
        id: controller
        objectName: "splashController"
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
    }

    // What the merchant sees while the checks run. Anchored one below the other rather than
    // placed by a Column, which places its children only when a frame is prepared: the window's
    // first frame, and a grab taken before it, show them in place.
    Item {
        anchors.centerIn: parent
        width: Math.max(logo.width, title.implicitWidth, spinner.width)
        height: logo.height + title.implicitHeight + spinner.height + 2 * screen.m.SEPARATION_LG

        ImageView {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: screen.m.ICON_SIZE * 1.8
            height: width
            image: AppLogo.pictureAt(logo.width * Screen.devicePixelRatio)
            Accessible.ignored: true
        }
        AppText {
            id: title
            objectName: "splashTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: logo.bottom
            anchors.topMargin: screen.m.SEPARATION_LG
            text: "Kavora-AI"
            color: Theme.primary
            font.family: Theme.headingFont
            font.pixelSize: screen.m.FONT_TITLE * 1.6
        }
        SpinnerCard {
            id: spinner
            objectName: "splashSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: title.bottom
            anchors.topMargin: screen.m.SEPARATION_LG
            image: SpinnerRing.ringIn(Theme.primary)
            visible: !controller.panelShown
            width: screen.m.ICON_SIZE * 0.6
            height: width
        }
    }

    Loader {
        id: panel
        objectName: "noConnectionPanel"
        anchors.fill: parent
        visible: false
        opacity: 0
        scale: 0.9
        transformOrigin: Item.Center
        // Built the first time it shows (onPanelRevealed): most starts never need it, and the
        // splash's first frame waits for nothing it does not show.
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

    Connections {
        target: controller
        function onPanelRevealed() {
            if (!panel.item)
                panel.setSource("NoConnectionPanel.qml", { controller: controller, m: screen.m });
            conceal.stop();
            reveal.restart();
        }
        function onPanelConcealed() {
            if (panel.visible) {
                reveal.stop();
                conceal.restart();
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Assistant

// The assistant above every screen: the floating button on the screens that show one, and the
// chat panel with its header, limits banner, messages, suggestions and input, the about panel,
// the image viewer and the toast. All state is the service's; this page draws and animates it.
Item {
    id: overlay
    objectName: "assistantOverlay"

    readonly property AssistantMetrics m: MovariAiChat.metrics
    KitMetrics.scale: overlay.m

    onWidthChanged: MovariAiChat.view_resized()

    LauncherCard {
        objectName: "assistantLauncher"
        m: overlay.m
        visible: MovariAiChat.launcher_context >= 0 && !MovariAiChat.is_open && !ModalLayers.covered
    }

    // The chat panel is built the first time the merchant opens it, a few items a frame (the
    // screens below carry only the floating button until then), and kept from then on.
    BuiltOnFirstUse {
        anchors.fill: parent
        asynchronous: true
        asked: MovariAiChat.is_open
        component: Rectangle {
            id: panel
            objectName: "assistantPanel"
            anchors.fill: parent
            anchors.bottomMargin: MovariAiChat.keyboard_height > 0 ? MovariAiChat.keyboard_height + 16 : 0
            visible: MovariAiChat.is_open
            color: Theme.assistantBackground
            transformOrigin: Item.BottomLeft
            transform: Translate { id: shakeOffset }

            function playOpening() {
                closeAnimation.stop();
                panel.opacity = 0;
                openAnimation.start();
            }

            // Built for the merchant's first opening, it opens as every time after.
            Component.onCompleted: if (MovariAiChat.is_open) panel.playOpening()

            // The screen below is paused, and a screen reader reaches nothing of it either.
            ScreenReaderShade {
                keep: panel
                active: MovariAiChat.is_open
            }

            Behavior on anchors.bottomMargin {
                NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
            }

            ParallelAnimation {
                id: openAnimation
                NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutQuart }
                NumberAnimation { target: panel; property: "scale"; from: 0.9; to: 1; duration: 280; easing.type: Easing.OutQuart }
            }
            SequentialAnimation {
                id: closeAnimation
                NumberAnimation { target: panel; property: "opacity"; to: 0; duration: 300; easing.type: Easing.InSine }
                NumberAnimation { target: panel; property: "scale"; to: 0.95; duration: 300; easing.type: Easing.InSine }
            }
            SequentialAnimation {
                id: shakeAnimation
                NumberAnimation { target: shakeOffset; property: "x"; to: -10; duration: 50 }
                NumberAnimation { target: shakeOffset; property: "x"; to: 10; duration: 50 }
                NumberAnimation { target: shakeOffset; property: "x"; to: 0; duration: 50 }
            }

            Connections {
                target: MovariAiChat
                function onOpenChanged() {
                    if (MovariAiChat.closing) {
                        openAnimation.stop();
                        closeAnimation.start();
                    } else if (MovariAiChat.is_open) {
                        panel.playOpening();
                    }
                }
                function onShake_requested() {
                    if (MovariAiChat.is_open)
                        shakeAnimation.restart();
                }
            }

            // Presses never reach the screen below.
            MouseArea {
                anchors.fill: parent
                Accessible.ignored: true
            }

            Column {
                anchors.fill: parent

                ChatHeaderCard {
                    id: header
                    width: parent.width
                    m: overlay.m
                }

                LimitsBannerCard {
                    id: banner
                    width: parent.width
                    m: overlay.m
                }

                MessageListCard {
                    width: parent.width
                    height: parent.height - header.height - (banner.visible ? banner.height : 0) - context.height - composer.height
                    m: overlay.m
                }

                ChatContextCard {
                    id: context
                    width: parent.width
                    m: overlay.m
                }

                ComposerCard {
                    id: composer
                    width: parent.width
                    m: overlay.m
                }
            }

            AboutDialog {
                anchors.fill: parent
                m: overlay.m
                visible: MovariAiChat.about_open
            }

            ImageViewerDialog {
                anchors.fill: parent
                m: overlay.m
                visible: MovariAiChat.image_viewer_open
            }

            ToastCard {
                m: overlay.m
            }
        }
    }
}

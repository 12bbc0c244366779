pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Kavora.Shell

// The root: the only place that swaps pages. Right to left is set here once.
Window {
    id: root

    width: 412
    height: 860
    visible: true
    color: Theme.background
    title: "Kavora-AI"

    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    // Sized from the window rather than anchored to its content item, which has no size until
    // the system first reports the window's: the first page is laid out in the first frame.
    Loader {
        id: page
        objectName: "pageLoader"
        width: root.width
        height: root.height
        focus: true
        Component.onCompleted: setSource(AppServices.transition.currentPage)
    }

    Connections {
        target: AppServices.transition
        function onSceneReplaced() {
            page.source = "";
            page.setSource(AppServices.transition.currentPage);
        }
    }

    // The assistant lies above every screen and below the transition layer. It is loaded by its
    // address, so the root page does not depend on the assistant's module, and only once the first
    // frame is on screen, a few items a frame: the splash shows first, its animation unbroken.
    Loader {
        id: overlayLayer
        objectName: "overlayLayer"
        anchors.fill: parent
        asynchronous: true
        active: false
        source: "qrc:/qt/qml/Kavora/Assistant/qml/AssistantOverlaySheet.qml"
    }

    Connections {
        target: root
        enabled: !overlayLayer.active
        function onFrameSwapped() {
            overlayLayer.active = true;
        }
    }

    TransitionLayer {
        objectName: "transitionLayer"
        anchors.fill: parent
        transition: AppServices.transition
    }
}

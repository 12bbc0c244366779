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

    Loader {
        id: page
        objectName: "pageLoader"
        anchors.fill: parent
        focus: true
        Component.onCompleted: setSource(SceneTransition.currentPage)
    }

    Connections {
        target: SceneTransition
        function onSceneReplaced() {
            page.source = "";
            page.setSource(SceneTransition.currentPage);
        }
    }

    Item {
        id: overlayLayer
        objectName: "overlayLayer"
        anchors.fill: parent
    }

    TransitionLayer {
        objectName: "transitionLayer"
        anchors.fill: parent
        transition: SceneTransition
    }
}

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

    // Two places for pages: the page on show, and the next page, built hidden a few items a
    // frame while the transition's layer covers the screen (its controller starts only once it
    // replaces the page on show), so that the swap itself builds nothing. Hidden rather than
    // drawn below the page on show: drawing both would keep about 3 MiB more for the rest of the
    // run, while the swap's first frame draws it about as fast. The places are sized
    // from the window rather than anchored to its content item, which has no size until the
    // system first reports the window's: the first page is laid out in the first frame.
    property Loader shownPlace: firstPlace
    readonly property Loader comingPlace: shownPlace === firstPlace ? secondPlace : firstPlace

    Item {
        width: root.width
        height: root.height

        Loader {
            id: firstPlace
            objectName: "pageLoader"
            anchors.fill: parent
            visible: root.shownPlace === firstPlace
            focus: root.shownPlace === firstPlace
            asynchronous: root.shownPlace !== firstPlace
            Component.onCompleted: setSource(AppServices.transition.currentPage)
        }

        Loader {
            id: secondPlace
            objectName: "comingPageLoader"
            anchors.fill: parent
            visible: root.shownPlace === secondPlace
            focus: root.shownPlace === secondPlace
            asynchronous: root.shownPlace !== secondPlace
        }
    }

    Connections {
        target: AppServices.transition
        function onComingPageChanged() {
            const coming = String(AppServices.transition.comingPage);
            if (coming !== "" && String(root.comingPlace.source) !== coming)
                root.comingPlace.setSource(coming);
        }
        function onSceneReplaced() {
            const before = root.shownPlace;
            const ahead = root.comingPlace;
            const page = String(AppServices.transition.currentPage);
            if (ahead.status === Loader.Ready && String(ahead.source) === page) {
                root.shownPlace = ahead;
                before.source = "";
            } else {
                // Not built ahead, or not finished yet: built now, in place of the page on show.
                if (String(ahead.source) === page)
                    ahead.source = "";
                before.source = "";
                before.setSource(page);
            }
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

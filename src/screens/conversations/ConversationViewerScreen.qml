pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Conversations

// The customers' conversations: the contacts panel or one customer's messages, inside the
// display's safe area, and the picture viewer above both.
Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property ConversationViewerMetrics m: controller.metrics
    KitMetrics.scale: screen.m

    color: Theme.background

    ConversationViewerController {
        id: controller
        objectName: "conversationViewerController"
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: controller.insetLeft
        anchors.rightMargin: controller.insetRight
        anchors.topMargin: controller.insetTop
        anchors.bottomMargin: controller.insetBottom

        ContactsPanelSheet {
            objectName: "contactsPanel"
            anchors.fill: parent
            visible: !controller.messagesShown
            controller: screen.controller
            m: screen.m
        }
        // Built the first time a customer's messages open, as the picture viewer below is the
        // first time a picture opens: the contacts' opening waits for nothing it does not show.
        Loader {
            id: messages
            objectName: "messagesPanel"
            anchors.fill: parent
            visible: controller.messagesShown
        }
    }

    Loader {
        id: viewer
        objectName: "pictureViewer"
        anchors.fill: parent
        visible: controller.viewerAddress.length > 0
    }

    Connections {
        target: controller
        function onPanelChanged() { screen.buildShownParts(); }
        function onViewerChanged() { screen.buildShownParts(); }
    }
    Component.onCompleted: buildShownParts()

    function buildShownParts() {
        if (controller.messagesShown && !messages.item)
            messages.setSource("MessagesPanelSheet.qml", { controller: controller, m: screen.m });
        if (controller.viewerAddress.length > 0 && !viewer.item)
            viewer.setSource("PictureViewerDialog.qml", { controller: controller });
    }
}

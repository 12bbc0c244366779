pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Profile

// The store profile form: one scrolling column of the controls the merchant's sector shows.
Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property StoreProfileMetrics m: controller.metrics
    KitMetrics.scale: screen.m

    color: Theme.background

    StoreProfileController {
        id: controller
        objectName: "storeProfileController"
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
    }

    OfflineBanner {
        id: offlineBanner
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: visible ? screen.m.MARGIN : 0
        width: column.width
        refresh: controller.refresh
        fontSize: screen.m.FONT_BODY
    }

    Flickable {
        id: flick
        objectName: "profileFlick"
        anchors.top: offlineBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * screen.m.MARGIN
        // The virtual keyboard covers the bottom of the window: the column can scroll above it.
        bottomMargin: AppServices.platform.keyboardHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: (flick.width - width) / 2
            y: screen.m.MARGIN
            width: Math.min(flick.width - 2 * screen.m.MARGIN, screen.m.MAX_CONTENT_WIDTH)
            spacing: screen.m.SEPARATION

            Repeater {
                model: controller.form
                delegate: StoreProfileItemDelegate {
                    width: column.width
                    controller: screen.controller
                    metrics: screen.m
                    flickable: flick
                }
            }
        }
    }
}

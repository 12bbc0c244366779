pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Products

// The merchant's catalogue: the loading line, the cards built a batch at a time as the list
// scrolls, the one empty-state card, and the delete confirmation above them.
Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property ProductsMetrics m: controller.metrics
    KitMetrics.scale: screen.m

    color: Theme.background

    ProductsController {
        id: controller
        objectName: "productsController"
        api: ApiManager
        transition: SceneTransition
        platform: AppPlatform
        clock: AppClock
        pause: AppPause
        downloads: AppDownloads
        chat: AppAssistant
        viewSize: Qt.size(screen.width, screen.height)
    }

    StatusLineCard {
        id: loadingLine
        objectName: "loadingLine"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: screen.m.MARGIN
        visible: controller.loading
        status: controller.status
        font.pixelSize: screen.m.FONT_STATUS
    }

    ListView {
        id: list
        objectName: "productList"
        anchors.fill: parent
        topMargin: screen.m.MARGIN
        bottomMargin: screen.m.MARGIN
        spacing: screen.m.SEPARATION
        visible: !controller.loading && !controller.emptyState
        model: controller.products
        boundsBehavior: Flickable.StopAtBounds

        delegate: ProductCardDelegate {
            controller: screen.controller
            width: list.width
        }

        onContentYChanged: controller.scrolled(list.contentY - list.originY, list.contentHeight, list.height)

        // A press between the cards takes the focus off the focused card.
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onPressedChanged: if (pressed) controller.pressBackground()
        }
    }

    EmptyCatalogueCard {
        objectName: "emptyStateCard"
        anchors.centerIn: parent
        width: parent.width - 2 * screen.m.MARGIN
        visible: controller.emptyState
        controller: screen.controller
    }

    DeleteProductDialog {
        controller: screen.controller
    }
}

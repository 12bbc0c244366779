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
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
    }

    OfflineBanner {
        id: offlineBanner
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: visible ? screen.m.MARGIN : 0
        refresh: controller.refresh
        fontSize: screen.m.FONT_STATUS
    }

    StatusLineCard {
        id: loadingLine
        objectName: "loadingLine"
        anchors.top: offlineBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: screen.m.MARGIN
        visible: controller.loading
        status: controller.status
        font.pixelSize: screen.m.FONT_STATUS
    }

    RefreshHeader {
        id: refreshHeader
        anchors.top: searchField.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: screen.m.MARGIN
        visible: list.visible
        refresh: controller.refresh
        flickable: list
        fontSize: screen.m.FONT_STATUS
    }

    SearchField {
        id: searchField
        objectName: "productSearch"
        anchors.top: offlineBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: screen.m.MARGIN
        anchors.bottomMargin: 0
        visible: list.visible
        search: controller.search
        list: list
        name: "ابحث في المنتجات"
        radius: screen.m.CORNER_RADIUS
    }

    NoResultsNote {
        anchors.top: refreshHeader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: screen.m.MARGIN * 2
        search: controller.search
        visible: list.visible && controller.search.noResults
        font.pixelSize: screen.m.FONT_BODY
    }

    ListView {
        id: list
        objectName: "productList"
        anchors.top: refreshHeader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // The cards scrolled up pass under the search field, not over it.
        clip: true
        topMargin: screen.m.MARGIN
        bottomMargin: screen.m.MARGIN
        spacing: screen.m.SEPARATION
        visible: !controller.loading && !controller.emptyState
        model: controller.products
        // Its top is pulled down to refresh it; a fling still stops at the ends.
        boundsBehavior: Flickable.DragOverBounds
        // Pulled down, it keeps the cards it has built at its foot: its height is an estimate from the cards it
        // holds, and a change of it under the finger would snap the list back to its top and lose the pull.
        displayMarginEnd: Math.max(0, -list.verticalOvershoot)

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

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Complaints

// The log of what the AI employee collected from customers: the store's header card, then the
// orders and complaints newest first, or the empty-state card when there are none yet. The cards
// come a batch at a time: the controller adds the next one as the page nears its end.
Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property ComplaintsMetrics m: controller.metrics
    KitMetrics.scale: screen.m

    color: Theme.background

    ComplaintsController {
        id: controller
        objectName: "complaintsController"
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
        fontSize: screen.m.FONT_BODY
    }

    RefreshHeader {
        id: refreshHeader
        anchors.top: searchBar.visible ? searchBar.bottom : offlineBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: screen.m.MARGIN
        visible: flick.visible
        refresh: controller.refresh
        flickable: flick
        fontSize: screen.m.FONT_SMALL
    }

    Column {
        id: searchBar

        anchors.top: offlineBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: screen.m.MARGIN
        spacing: screen.m.CARD_SPACING
        visible: controller.state === ComplaintsController.Listing

        SearchField {
            objectName: "recordSearch"
            width: parent.width
            search: controller.search
            list: flick
            name: "ابحث في الطلبات والشكاوى"
            radius: screen.m.COPY_RADIUS
        }

        FilterChips {
            objectName: "kindChips"
            width: parent.width
            texts: controller.kindChips
            current: controller.kindChip
            fontSize: screen.m.FONT_SMALL
            chipHeight: screen.m.COPY_BUTTON_HEIGHT
            onChosen: index => controller.chooseKind(index)
        }
    }

    Flickable {
        id: flick
        objectName: "recordList"

        anchors.top: refreshHeader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 2 * screen.m.MARGIN
        flickableDirection: Flickable.VerticalFlick
        // Its top is pulled down to refresh it; a fling still stops at the ends.
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        visible: controller.state !== ComplaintsController.Blank

        onContentYChanged: controller._on_scroll(flick.contentY, flick.contentHeight, flick.height)

        Column {
            id: column

            x: screen.m.MARGIN
            y: screen.m.MARGIN
            width: flick.width - 2 * screen.m.MARGIN
            spacing: screen.m.SEPARATION

            ComplaintsHeaderCard {
                width: parent.width
                controller: screen.controller
                m: screen.m
            }

            SurfaceCard {
                objectName: "emptyStateCard"
                width: parent.width
                height: emptyColumn.implicitHeight + 4 * screen.m.CARD_PADDING
                visible: controller.state === ComplaintsController.Empty
                radius: screen.m.CORNER_RADIUS
                border.width: screen.m.BORDER

                Column {
                    id: emptyColumn
                    anchors.centerIn: parent
                    width: parent.width - 4 * screen.m.CARD_PADDING
                    spacing: screen.m.CARD_SPACING * 2

                    AppText {
                        width: parent.width
                        text: "📭"
                        Accessible.ignored: true
                        font.pixelSize: screen.m.FONT_EMPTY_ICON
                        horizontalAlignment: Text.AlignHCenter
                    }
                    AppText {
                        objectName: "emptyTitle"
                        width: parent.width
                        text: "لا توجد سجلات حالياً"
                        font.pixelSize: screen.m.FONT_TITLE
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        objectName: "emptyText"
                        width: parent.width
                        text: "لم يقم Kavora بتسجيل أي طلبات أو شكاوى من العملاء حتى الآن."
                        color: Theme.mutedText
                        font.pixelSize: screen.m.FONT_BODY
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                }
            }

            NoResultsNote {
                width: parent.width
                search: controller.search
                font.pixelSize: screen.m.FONT_BODY
            }

            Repeater {
                model: controller.records

                delegate: RecordCardDelegate {
                    width: column.width
                    controller: screen.controller
                    m: screen.m
                    // From half a screen above the view to half a screen below it.
                    drawn: y + height > flick.contentY - flick.height / 2 && y < flick.contentY + 1.5 * flick.height
                }
            }
        }
    }

    // Over the list's foot, where the merchant's eye is after pressing a card's button.
    Rectangle {
        objectName: "complaintsNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: screen.m.MARGIN
        height: noticeLine.implicitHeight + 2 * screen.m.CARD_PADDING
        visible: controller.notice.text.length > 0
        radius: screen.m.CORNER_RADIUS
        color: Theme.surface
        border.color: controller.notice.color
        border.width: screen.m.BORDER

        StatusLineCard {
            id: noticeLine
            objectName: "complaintsNoticeText"
            anchors.centerIn: parent
            width: parent.width - 2 * screen.m.CARD_PADDING
            status: controller.notice
            font.pixelSize: screen.m.FONT_BODY
            Accessible.role: Accessible.AlertMessage
        }
    }
}

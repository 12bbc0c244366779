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

    color: Theme.background

    ComplaintsController {
        id: controller
        objectName: "complaintsController"
        api: ApiManager
        transition: SceneTransition
        platform: AppPlatform
        clock: AppClock
        pause: AppPause
        downloads: AppDownloads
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
        anchors.top: offlineBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: screen.m.MARGIN
        visible: flick.visible
        refresh: controller.refresh
        flickable: flick
        fontSize: screen.m.FONT_SMALL
    }

    Flickable {
        id: flick
        objectName: "recordList"

        anchors.top: refreshHeader.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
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

            Rectangle {
                objectName: "emptyStateCard"
                width: parent.width
                height: emptyColumn.implicitHeight + 4 * screen.m.CARD_PADDING
                visible: controller.state === ComplaintsController.Empty
                radius: screen.m.CORNER_RADIUS
                color: Theme.surface
                border.color: Theme.border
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

            Repeater {
                model: controller.records

                delegate: RecordCardDelegate {
                    width: column.width
                    controller: screen.controller
                    m: screen.m
                }
            }
        }
    }
}

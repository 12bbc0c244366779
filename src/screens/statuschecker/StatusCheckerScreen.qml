pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.StatusChecker

Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property StatusCheckerMetrics m: controller.metrics
    KitMetrics.scale: screen.m

    color: Theme.background

    StatusCheckerController {
        id: controller
        objectName: "statusCheckerController"
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: screen.m.MARGIN_VERTICAL
        anchors.bottomMargin: screen.m.MARGIN_VERTICAL
        anchors.leftMargin: screen.m.MARGIN_SIDE
        anchors.rightMargin: screen.m.MARGIN_SIDE

        Column {
            anchors.centerIn: parent
            spacing: screen.m.SEPARATION_LG

            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.m.ICON_SIZE * 0.75
                height: width
                running: !AppServices.pause.paused
            }
            StatusLineCard {
                objectName: "statusLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: controller.labelWidth
                status: controller.status
                font.pixelSize: screen.m.FONT_STATUS
                lineHeight: 1.2
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Pending

// Stands for a screen that is not built yet: it shows the screen's id, and the back request
// leads to the dashboard.
Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property PendingMetrics m: controller.metrics

    color: Theme.background

    PendingController {
        id: controller
        objectName: "pendingController"
        api: ApiManager
        transition: SceneTransition
        platform: AppPlatform
        clock: AppClock
        pause: AppPause
        downloads: AppDownloads
        viewSize: Qt.size(screen.width, screen.height)
    }

    AppText {
        objectName: "screenId"
        anchors.centerIn: parent
        width: parent.width - 2 * screen.m.px(16)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        text: SceneTransition.currentScene
        color: Theme.mutedText
        font.family: Theme.bodyFont
        font.pixelSize: screen.m.FONT_SCREEN_ID
    }
}

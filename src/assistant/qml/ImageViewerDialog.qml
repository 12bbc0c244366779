pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// A message picture over the whole overlay, scaled to fit 90 % of the width and 80 % of the
// height; a tap outside it or the close button closes it.
PictureViewer {
    id: viewer
    objectName: "imageViewer"

    required property AssistantMetrics m

    color: Theme.assistantViewerBackdrop
    closeButtonSize: viewer.m.ROUND_BUTTON_SIZE
    closeButtonMargin: viewer.m.MARGIN * 2
    closeButtonColor: Theme.assistantViewerButton
    closeButtonName: "imageViewerClose"
    onCloseRequested: MovariAiChat.close_image_viewer()

    ImageView {
        anchors.fill: parent
        image: MovariAiChat.viewed_image
        smoothScaling: true
        Accessible.ignored: true
    }
}

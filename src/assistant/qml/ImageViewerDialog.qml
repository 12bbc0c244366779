pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// A message picture over the whole overlay, scaled to fit 90 % of the width and 80 % of the
// height; a tap outside it or the close button closes it.
Rectangle {
    id: viewer
    objectName: "imageViewer"

    required property AssistantMetrics m

    color: Theme.assistantViewerBackdrop

    // Over the whole screen, it is all a screen reader reaches while it is shown.
    ScreenReaderShade {
        keep: viewer
        active: viewer.visible
    }

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: MovariAiChat.close_image_viewer()
    }

    ImageView {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.8
        image: MovariAiChat.viewed_image
        smoothScaling: true
        Accessible.ignored: true
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }

    PrimaryButton {
        objectName: "imageViewerClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: viewer.m.MARGIN * 2
        width: viewer.m.ROUND_BUTTON_SIZE
        height: width
        radius: width / 2
        focusPolicy: Qt.NoFocus
        fillColor: Theme.assistantViewerButton
        text: "✕"
        Accessible.name: "إغلاق الصورة"
        onClicked: MovariAiChat.close_image_viewer()
    }
}

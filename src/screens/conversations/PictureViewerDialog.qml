pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Conversations

// A message's picture over the whole screen; any press closes it.
Rectangle {
    id: viewer

    required property ConversationViewerController controller

    color: Theme.viewerBackdrop

    ConversationPictureView {
        anchors.centerIn: parent
        width: viewer.width * 0.9
        height: viewer.height * 0.78
        pictures: viewer.controller.pictures
        address: viewer.controller.viewerAddress
        Accessible.ignored: true
    }
    // Over the whole screen, it is all a screen reader reaches while it is shown.
    ScreenReaderShade {
        keep: viewer
        active: viewer.visible
    }

    MouseArea {
        objectName: "pictureViewerClose"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: "إغلاق الصورة"
        Accessible.onPressAction: viewer.controller.closePicture()
        onClicked: viewer.controller.closePicture()
    }
}

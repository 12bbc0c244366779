pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Conversations

// A message's picture over the whole screen; any press closes it.
PictureViewer {
    id: viewer

    required property ConversationViewerController controller

    color: Theme.viewerBackdrop
    heightShare: 0.78
    closeAreaName: "pictureViewerClose"
    onCloseRequested: viewer.controller.closePicture()

    ConversationPictureView {
        anchors.fill: parent
        pictures: viewer.controller.pictures
        address: viewer.controller.viewerAddress
        Accessible.ignored: true
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// A square picture of a message on a grey placeholder; the placeholder stays when it does not load.
// A tap on a loaded picture can open the image viewer.
PressArea {
    id: card

    required property real side
    required property string url
    property bool opensViewer: false

    width: side
    height: side
    clip: true
    enabled: card.opensViewer && picture.loaded
    focusPolicy: Qt.NoFocus
    text: "عرض الصورة"
    Accessible.ignored: !card.enabled
    onClicked: MovariAiChat.show_image_viewer(picture.image)

    background: Rectangle {
        radius: 12
        color: Theme.assistantPicturePlaceholder
    }

    MessagePicture {
        id: picture
        downloads: AppServices.downloads
        url: card.url
        onLoadedChanged: if (loaded) MovariAiChat.picture_placed()
    }

    // Sized to cover the square with the picture's aspect kept; the card cuts what overflows.
    ImageView {
        anchors.centerIn: parent
        width: picture.aspect >= 1 ? card.side * picture.aspect : card.side
        height: picture.aspect >= 1 ? card.side : card.side / picture.aspect
        image: picture.image
        Accessible.ignored: true
    }
}

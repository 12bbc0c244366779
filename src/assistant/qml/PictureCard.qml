pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// A square picture of a message on a grey placeholder; the placeholder stays when it does not load.
// A tap on a loaded picture can open the image viewer.
Rectangle {
    id: card

    required property real side
    required property string url
    property bool opensViewer: false

    width: side
    height: side
    radius: 12
    color: Theme.assistantPicturePlaceholder
    clip: true
    Accessible.ignored: !opensViewer || !picture.loaded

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

    // The card itself is the button a screen reader presses.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        enabled: card.opensViewer && picture.loaded
        onClicked: MovariAiChat.show_image_viewer(picture.image)
    }

    Accessible.role: Accessible.Button
    Accessible.name: "عرض الصورة"
    Accessible.onPressAction: if (picture.loaded) MovariAiChat.show_image_viewer(picture.image)
}

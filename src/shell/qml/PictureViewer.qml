pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// A picture over the whole screen, centred in the share of it that its page gives, on the
// page's backdrop. With a round close button a press on the picture keeps it open and only a
// press beside it closes it; without one any press closes it, and a screen reader closes it by
// the whole screen. While it is shown it is all a screen reader reaches.
Rectangle {
    id: viewer

    default property alias picture: frame.data
    property real widthShare: 0.9
    property real heightShare: 0.8
    // The close button's side; none when 0.
    property real closeButtonSize: 0
    property real closeButtonMargin: 0
    property color closeButtonColor: Theme.primary
    property alias closeButtonName: closeButton.objectName
    property alias closeAreaName: closeArea.objectName

    signal closeRequested()

    ScreenReaderShade {
        keep: viewer
        active: viewer.visible
    }

    PressArea {
        id: closeArea

        anchors.fill: parent
        focusPolicy: Qt.NoFocus
        text: "إغلاق الصورة"
        Accessible.ignored: closeButton.visible
        onClicked: viewer.closeRequested()
    }

    Item {
        id: frame

        anchors.centerIn: parent
        width: viewer.width * viewer.widthShare
        height: viewer.height * viewer.heightShare

        // Under the picture, so that a press on it does not reach the backdrop's.
        MouseArea {
            anchors.fill: parent
            enabled: closeButton.visible
            Accessible.ignored: true
        }
    }

    PrimaryButton {
        id: closeButton

        visible: viewer.closeButtonSize > 0
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: viewer.closeButtonMargin
        width: viewer.closeButtonSize
        height: width
        radius: width / 2
        focusPolicy: Qt.NoFocus
        fillColor: viewer.closeButtonColor
        text: "✕"
        Accessible.name: "إغلاق الصورة"
        onClicked: viewer.closeRequested()
    }
}

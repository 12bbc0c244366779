pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// Who the assistant is, over the whole overlay.
Rectangle {
    id: about
    objectName: "aboutPanel"

    required property AssistantMetrics m

    color: Theme.assistantAboutBackdrop

    // Over the whole screen, it is all a screen reader reaches while it is shown.
    ScreenReaderShade {
        keep: about
        active: about.visible
    }

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 4 * about.m.MARGIN
        spacing: about.m.MARGIN

        AvatarCard {
            anchors.horizontalCenter: parent.horizontalCenter
            size: Math.min(about.m.AVATAR_SIZE * 5, about.width * 0.45)
        }

        AppText {
            objectName: "aboutText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textOnBackdrop
            font.pixelSize: about.m.FONT_BUBBLE
            text: MovariAiChat.about_text
        }

        PrimaryButton {
            objectName: "aboutCloseButton"
            anchors.horizontalCenter: parent.horizontalCenter
            height: about.m.ROUND_BUTTON_SIZE
            radius: height / 2
            focusPolicy: Qt.NoFocus
            text: "إغلاق"
            onClicked: MovariAiChat.close_about()
        }
    }
}

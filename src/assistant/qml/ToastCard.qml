pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// A short notice over the overlay that lets presses through: it rises into place, stays three
// seconds and fades away. A new one starts over.
Rectangle {
    id: toast
    objectName: "toast"

    required property AssistantMetrics m
    readonly property real widest: Math.min(parent.width * 0.85, m.TOAST_MAX_WIDTH)
    readonly property real restY: (parent.height - height) / 2

    width: Math.min(message.implicitWidth + m.TOAST_EXTRA_WIDTH, widest)
    height: message.height + 2 * m.MARGIN
    x: (parent.width - width) / 2
    radius: m.CORNER_RADIUS
    color: Theme.toast
    visible: false
    opacity: 0

    AppText {
        id: message
        objectName: "toastText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, toast.widest - toast.m.TOAST_EXTRA_WIDTH)
        color: Theme.textOnBackdrop
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: toast.m.FONT_SMALL
    }

    SequentialAnimation {
        id: showing
        PropertyAction { target: toast; property: "visible"; value: true }
        ParallelAnimation {
            NumberAnimation { target: toast; property: "y"; from: toast.restY + 25 * toast.m.ui_scale; to: toast.restY; duration: 350; easing.type: Easing.OutQuint }
            NumberAnimation { target: toast; property: "scale"; from: 0.85; to: 1; duration: 350; easing.type: Easing.OutQuint }
            NumberAnimation { target: toast; property: "opacity"; from: 0; to: 1; duration: 350; easing.type: Easing.OutQuint }
        }
        PauseAnimation { duration: 3000 }
        ParallelAnimation {
            NumberAnimation { target: toast; property: "y"; to: toast.restY - 15 * toast.m.ui_scale; duration: 280; easing.type: Easing.InOutCubic }
            NumberAnimation { target: toast; property: "scale"; to: 0.9; duration: 280; easing.type: Easing.InOutCubic }
            NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 280; easing.type: Easing.InOutCubic }
        }
        PropertyAction { target: toast; property: "visible"; value: false }
    }

    Connections {
        target: MovariAiChat
        function onToast_requested(text) {
            showing.stop();
            message.text = text;
            showing.start();
        }
        function onToast_cancelled() {
            showing.stop();
            toast.visible = false;
        }
    }
}

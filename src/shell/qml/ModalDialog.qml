pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// The frame every dialog of the app shares: a dimming layer over the whole screen that takes
// every press, and a centred panel that pops in while `shown` and fades away after. The dialog's
// controller decides when it is shown, so the back request closes it through the controller.
// The content is a column; a panel taller than the screen scrolls. A dialog whose panel has a
// size of its own (a policy filling most of the screen) sets panelHeight and lays its content
// out to fit it. While it is shown a screen reader reaches nothing behind it.
Item {
    id: dialog

    property bool shown: false
    property real panelWidth: Math.min(420, 0.88 * dialog.width)
    property real panelHeight: Math.min(dialog.contentHeight + 2 * dialog.padding, dialog.height * 0.92)
    readonly property real contentHeight: column.implicitHeight
    property real padding: 24
    property real spacing: 12
    property real radius: 16
    property color panelColor: Theme.surface
    property color panelBorder: "transparent"
    property real borderWidth: 0
    property real dimOpacity: 0.65
    property real popFromScale: 0.9
    property real fadeOutScale: 0.9
    property int popInMs: 350
    property int fadeInMs: 300
    property int fadeOutMs: 200
    // The layer and the panel's shrink may take longer to clear than the panel to fade.
    property int dimFadeOutMs: dialog.fadeOutMs
    property int shrinkOutMs: dialog.fadeOutMs
    property alias panel: panel
    default property alias content: column.data

    // A press on the dimmed layer, outside the panel, with the mouse button that made it.
    signal backdropPressed(int button)

    // Plays the opening again, for a dialog asked to open while it is already shown.
    function popIn() {
        fadeOut.stop();
        popInAnimation.restart();
    }
    // A dialog without a fade (all its times 0) comes and goes within the same frame.
    function settle(open) {
        dim.opacity = open ? dialog.dimOpacity : 0;
        panel.opacity = open ? 1 : 0;
        panel.scale = open ? 1 : dialog.fadeOutScale;
    }

    anchors.fill: parent
    visible: dialog.shown || fadeOut.running

    ScreenReaderShade {
        keep: dialog
        active: dialog.shown
    }

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.scrim
        opacity: 0

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            Accessible.ignored: true
            onPressed: (mouse) => dialog.backdropPressed(mouse.button)
        }
    }

    Rectangle {
        id: panel

        objectName: "dialogPanel"
        anchors.centerIn: parent
        width: dialog.panelWidth
        height: dialog.panelHeight
        radius: dialog.radius
        color: dialog.panelColor
        border.color: dialog.panelBorder
        border.width: dialog.borderWidth
        opacity: 0
        scale: dialog.popFromScale

        // A press on the panel stays in the dialog.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            Accessible.ignored: true
        }

        Flickable {
            anchors.fill: parent
            anchors.margins: dialog.padding
            contentHeight: column.implicitHeight
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width
                spacing: dialog.spacing
            }
        }
    }

    // A dialog made already shown pops in from its first frame.
    Component.onCompleted: {
        if (dialog.shown)
            dialog.open();
        ModalLayers.follow(dialog);
    }
    Component.onDestruction: ModalLayers.uncover(dialog)
    onShownChanged: dialog.shown ? dialog.open() : dialog.close()
    onVisibleChanged: ModalLayers.follow(dialog)

    function open() {
        if (dialog.popInMs > 0 || dialog.fadeInMs > 0)
            dialog.popIn();
        else
            dialog.settle(true);
    }
    function close() {
        popInAnimation.stop();
        if (dialog.fadeOutMs > 0 && panel.opacity > 0)
            fadeOut.restart();
        else
            dialog.settle(false);
    }

    ParallelAnimation {
        id: popInAnimation
        paused: running && AppServices.pause.paused
        NumberAnimation { target: dim; property: "opacity"; from: 0; to: dialog.dimOpacity; duration: dialog.fadeInMs }
        NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: dialog.fadeInMs }
        NumberAnimation {
            target: panel; property: "scale"; from: dialog.popFromScale; to: 1; duration: dialog.popInMs
            easing.type: Easing.OutBack; easing.overshoot: 1.2
        }
    }

    ParallelAnimation {
        id: fadeOut
        paused: running && AppServices.pause.paused
        NumberAnimation { target: dim; property: "opacity"; to: 0; duration: dialog.dimFadeOutMs }
        NumberAnimation { target: panel; property: "opacity"; to: 0; duration: dialog.fadeOutMs }
        NumberAnimation { target: panel; property: "scale"; to: dialog.fadeOutScale; duration: dialog.shrinkOutMs; easing.type: Easing.InQuad }
    }
}

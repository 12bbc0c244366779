pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// The ring a loading button shows at its centre, turning once a second.
ImageView {
    id: spinner

    required property var controller

    image: spinner.controller.spinnerImage
    visible: false
    width: spinner.controller.metrics.FONT_BUTTON * 1.2
    height: width

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: spinner.visible
        paused: running && AppPause.paused
    }
}

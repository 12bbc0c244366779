pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// The ring a loading button shows at its centre, turning once a second while shown. It is
// part of its button's look, so a screen reader hears the button, not the ring.
ImageView {
    id: spinner

    image: SpinnerRing.ring
    visible: false
    Accessible.ignored: true

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: spinner.visible
        paused: running && AppServices.pause.paused
    }
}

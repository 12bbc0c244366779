pragma Singleton
import QtQuick

// The page's layers that cover the whole window and take every press while they show: its
// dialogs and its drawer. What lies above every page, the assistant's floating button, steps back
// while one does, so the layer's promise holds and the button never lies over a dialog's buttons.
QtObject {
    property var layers: []
    readonly property bool covered: layers.length > 0

    function cover(layer) {
        if (layers.indexOf(layer) < 0)
            layers = layers.concat([layer]);
    }
    function uncover(layer) {
        if (layers.indexOf(layer) >= 0)
            layers = layers.filter(shown => shown !== layer);
    }
    // A layer counts while it is visible, and stops counting when it goes with its page.
    function follow(layer) {
        if (layer.visible)
            cover(layer);
        else
            uncover(layer);
    }
}

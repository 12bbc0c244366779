pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// A plain card on the page: the surface colour with a thin frame.
Rectangle {
    color: Theme.surface
    border.color: Theme.border
    border.width: 1
}

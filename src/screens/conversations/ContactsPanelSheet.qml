pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Conversations

// The contacts panel: the count card with the assistant's switch, the attraction message, and
// the customers newest first, fifty at a time, under the line the list is pulled down by to refresh.
Item {
    id: panel

    required property ConversationViewerController controller
    required property ConversationViewerMetrics m

    RefreshHeader {
        id: refreshHeader
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        refresh: panel.controller.refresh
        flickable: flick
        showsButton: false
        fontSize: panel.m.FONT_SMALL
    }

    // Only the rows near the view are built: a big store's customers come fifty at a time, and the
    // rows of a page below the screen wait until the merchant scrolls toward them.
    ListView {
        id: flick
        objectName: "contactsFlick"
        anchors.top: refreshHeader.bottom
        anchors.topMargin: panel.m.SEPARATION / 2
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        bottomMargin: panel.m.MARGIN
        spacing: panel.m.SEPARATION
        // Its top is pulled down to refresh it; a fling still stops at the ends.
        boundsBehavior: Flickable.DragOverBounds
        // Pulled down, it keeps the rows it has built at its foot: its height is an estimate from the rows it
        // holds, and a change of it under the finger would snap the list back to its top and lose the pull.
        displayMarginEnd: Math.max(0, -flick.verticalOvershoot)
        clip: true
        // A fling moves rows it has built to the customers it brings into view instead of building new ones.
        reuseItems: true
        model: panel.controller.contacts

        // Its head and foot are built from their own files: a list view of Qt 6.4 refuses a header or a
        // footer bound to this file's components.
        header: Qt.createComponent("ContactsHeaderSheet.qml")
        footer: Qt.createComponent("ContactsFooterDelegate.qml")

        delegate: ContactRowDelegate {
            width: flick.width
            controller: panel.controller
            m: panel.m
        }
    }
}

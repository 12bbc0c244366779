pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Conversations

// The foot of the contacts list: the button that shows the next fifty customers while more remain.
// Built by the list from its own file: a list view of Qt 6.4 refuses a footer bound to its page's
// components.
Item {
    id: foot

    // The panel of the list this ends, which the list gives its foot as it builds it.
    readonly property ContactsPanelSheet panel: foot.ListView.view ? foot.ListView.view.parent as ContactsPanelSheet : null

    // Laid in the list's content, whose width is the list's.
    width: parent ? parent.width : 0
    height: more.visible ? more.height + more.y : 0

    PrimaryButton {
        id: more
        objectName: "showMoreContacts"
        y: foot.panel.m.SEPARATION
        width: parent.width
        height: foot.panel.m.BUTTON_HEIGHT
        visible: foot.panel.controller.contacts.hasMore
        text: "عرض مزيد من المحادثات"
        outlined: true
        fontSize: foot.panel.m.FONT_BODY
        onClicked: foot.panel.controller.showMoreContacts()
    }
}

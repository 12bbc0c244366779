pragma ComponentBehavior: Bound
import QtQuick

// Builds what it holds the first time it is asked for, and keeps it from then on: a dialog or a
// drawer the merchant may never open costs neither memory nor the screen's building time. What it
// holds is built at once, so a dialog asked for shows from the next frame. (A Loader would build
// it in the loader's own context, which a page's bound component refuses.)
Item {
    id: holder

    // Whether what it holds is wanted now.
    property bool asked: false
    property Component component
    property Item item: null

    function build() {
        if (!holder.item && holder.asked && holder.component)
            holder.item = holder.component.createObject(holder);
    }

    onAskedChanged: holder.build()
    Component.onCompleted: holder.build()
}

pragma ComponentBehavior: Bound
import QtQuick

// Builds what it holds the first time it is asked for, and keeps it from then on: a dialog or a
// drawer the merchant may never open costs neither memory nor the screen's building time. What it
// holds is built at once, so a dialog asked for shows from the next frame, or, when asynchronous,
// a few items a frame, so that building something large never holds a frame up. (A Loader would
// build it in a context of its own, which a page's bound component refuses.)
Item {
    id: holder

    // Whether what it holds is wanted now.
    property bool asked: false
    property bool asynchronous: false
    property Component component
    property Item item: null
    property var incubator: null

    function build() {
        if (holder.item || holder.incubator || !holder.asked || !holder.component)
            return;
        if (!holder.asynchronous) {
            holder.item = holder.component.createObject(holder);
            return;
        }
        const incubator = holder.component.incubateObject(holder, {}, Qt.Asynchronous);
        if (incubator.status === Component.Ready) {
            holder.item = incubator.object;
            return;
        }
        holder.incubator = incubator;
        incubator.onStatusChanged = status => {
            if (status === Component.Ready)
                holder.item = incubator.object;
            holder.incubator = null;
        };
    }

    onAskedChanged: holder.build()
    Component.onCompleted: holder.build()
}

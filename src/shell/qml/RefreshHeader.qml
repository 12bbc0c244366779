pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// The line above a list that the merchant pulls down to bring its data in again: when the data was last
// brought in, and a button that does the same as the pull for those who cannot pull (a screen reader, a
// mouse). Lay it directly above the list's Flickable, which lets its top be dragged past its bounds.
Item {
    id: header

    required property DataRefresh refresh
    required property Flickable flickable
    property int fontSize: 13
    // A screen that has a refresh button of its own shows the line alone.
    property bool showsButton: true
    // How far past its top the list is drawn before letting go refreshes it; the list resists the pull, so the
    // finger travels several times as far.
    readonly property real pullDistance: header.fontSize * 3
    readonly property bool armed: header.flickable.verticalOvershoot < -header.pullDistance

    z: 1
    implicitHeight: header.showsButton ? Math.max(ageLine.implicitHeight, refreshButton.height) : ageLine.implicitHeight

    // Drawn in the gap the pull opens between this line and the list below it.
    AppText {
        objectName: "pullHint"
        readonly property real pulled: -header.flickable.verticalOvershoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.height + (pulled - height) / 2
        visible: pulled > height && !header.refresh.refreshing
        Accessible.ignored: true
        text: header.armed ? "↑ أفلت لتحديث القائمة" : "↓ اسحب لتحديث القائمة"
        color: Theme.mutedText
        font.pixelSize: header.fontSize
    }

    AppText {
        id: ageLine
        objectName: "refreshAgeLine"
        // The window lays out right to left: the line at the start, the button at the end.
        anchors.left: parent.left
        anchors.right: header.showsButton ? refreshButton.left : parent.right
        anchors.rightMargin: header.showsButton ? header.fontSize / 2 : 0
        anchors.verticalCenter: parent.verticalCenter
        text: header.refresh.refreshing ? "⏳ جاري التحديث..." : header.refresh.ageLine
        color: Theme.mutedText
        font.pixelSize: header.fontSize
        elide: Text.ElideLeft
    }

    PrimaryButton {
        id: refreshButton
        objectName: "refreshButton"
        visible: header.showsButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: "🔄 تحديث"
        Accessible.name: "تحديث القائمة من الخادم"
        outlined: true
        enabled: !header.refresh.refreshing
        fontSize: header.fontSize
        radius: header.fontSize
        height: header.fontSize * 2.4
        onClicked: header.refresh.refresh()
    }

    Connections {
        target: header.flickable
        function onDragEnded() {
            if (header.armed)
                header.refresh.refresh();
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// One of a row of tabs that picks the page's mode: the active one filled in the accent.
PressArea {
    id: tab

    property bool active: false
    // The screen's metrics, from the nearest item above that sets them; the sizes below follow them.
    readonly property DensityScale kit: KitMetrics.scale
    property int fontSize: tab.kit ? tab.kit.controlFont : 16
    property real radius: tab.kit ? tab.kit.controlRadius : 8
    property color idleColor: Theme.surface
    property bool boldWhenActive: false
    // A line along the idle tab's bottom edge, as under the form's fields; none when 0.
    property real underlineWidth: 0

    hoverEnabled: true

    contentItem: AppText {
        Accessible.ignored: true
        text: tab.text
        color: tab.active ? Theme.textOnPrimary : Theme.mutedText
        font.pixelSize: tab.fontSize
        font.bold: tab.boldWhenActive && tab.active
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
    background: Rectangle {
        radius: tab.radius
        color: tab.active ? Theme.primary : tab.idleColor

        Rectangle {
            visible: !tab.active && tab.underlineWidth > 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: tab.radius / 2
            anchors.rightMargin: tab.radius / 2
            height: tab.underlineWidth
            color: Theme.border
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Dashboard

// The frame the dashboard's dialogs share: a dimming layer over the whole window that takes
// every press, and a centred panel that pops in and shrinks away.
Item {
    id: dialog

    required property DashboardMetrics metrics
    required property real panelWidth
    property bool shown: false
    property color panelColor: Theme.surface
    property color panelBorder: "transparent"
    default property alias content: column.data

    anchors.fill: parent
    visible: false

    Rectangle {
        id: dim
        anchors.fill: parent
        color: "black"
        opacity: 0

        // A press outside the panel does nothing.
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: panel
        objectName: "dialogPanel"
        anchors.centerIn: parent
        width: dialog.panelWidth
        height: Math.min(column.implicitHeight + 2 * padding, dialog.height * 0.92)
        radius: dialog.metrics.CORNER_RADIUS_LG
        color: dialog.panelColor
        border.color: dialog.panelBorder
        border.width: dialog.metrics.BORDER
        scale: 0.5

        readonly property int padding: dialog.metrics.px(24)

        MouseArea {
            anchors.fill: parent
        }

        Flickable {
            anchors.fill: parent
            anchors.margins: panel.padding
            contentHeight: column.implicitHeight
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width
                spacing: dialog.metrics.SEPARATION
            }
        }
    }

    states: State {
        name: "shown"
        when: dialog.shown
        PropertyChanges { target: dialog; visible: true }
        PropertyChanges { target: dim; opacity: 0.65 }
        PropertyChanges { target: panel; scale: 1.0 }
    }

    transitions: [
        Transition {
            to: "shown"
            SequentialAnimation {
                PropertyAction { target: dialog; property: "visible" }
                ParallelAnimation {
                    NumberAnimation { target: dim; property: "opacity"; from: 0; duration: 300 }
                    NumberAnimation { target: panel; property: "scale"; from: 0.5; duration: 400; easing.type: Easing.OutBack }
                }
            }
        },
        Transition {
            from: "shown"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: dim; property: "opacity"; duration: 200 }
                    NumberAnimation { target: panel; property: "scale"; to: 0.8; duration: 200; easing.type: Easing.InQuad }
                }
                PropertyAction { target: dialog; property: "visible" }
                PropertyAction { target: panel; property: "scale"; value: 0.5 }
            }
        }
    ]
}

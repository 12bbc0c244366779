pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Dashboard

// One account row of the drawer: icon and title at the start, the value in green at the end.
Item {
    id: row

    required property int index
    required property string icon
    required property string title
    required property string value
    required property DashboardMetrics metrics

    implicitHeight: layout.implicitHeight + 2 * metrics.px(10)

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: row.metrics.MARGIN
        anchors.rightMargin: row.metrics.MARGIN
        spacing: row.metrics.px(8)

        AppText {
            Layout.fillWidth: true
            text: row.icon + " " + row.title
            color: Theme.text
            elide: Text.ElideRight
            font.family: Theme.bodyFont
            font.pixelSize: row.metrics.FONT_SMALL
            horizontalAlignment: Text.AlignLeft
        }
        AppText {
            objectName: "accountValue" + row.index
            text: row.value
            color: Theme.success
            font.family: Theme.bodyFont
            font.bold: true
            font.pixelSize: row.metrics.FONT_SMALL
        }
    }

    Rectangle {
        visible: row.index > 0
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: row.metrics.MARGIN
        anchors.rightMargin: row.metrics.MARGIN
        height: 1
        color: Theme.border
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Dashboard

// One step of the first-run tutorial: a white card with the step's styled text.
SurfaceCard {
    id: card

    required property int index
    required property string text
    required property DashboardMetrics metrics

    objectName: "tutorialStep" + index
    implicitHeight: label.implicitHeight + 2 * metrics.px(12)
    radius: metrics.CORNER_RADIUS
    border.width: metrics.BORDER

    AppStyledText {
        id: label
        anchors.fill: parent
        anchors.margins: card.metrics.px(12)
        text: card.text
        color: Theme.text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        lineHeight: 1.15
        font.family: Theme.bodyFont
        font.pixelSize: card.metrics.FONT_BODY
    }
}

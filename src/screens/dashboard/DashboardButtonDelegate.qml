pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Dashboard

// One navigation button of the dashboard, drawn by its look: a white tile, filled blue or outlined.
PressArea {
    id: button

    required property string buttonId
    required property string label
    required property int look
    // The count of what is new behind the button; empty for none.
    required property string badge
    required property string readerName
    required property DashboardController controller
    readonly property DashboardMetrics m: controller.metrics
    readonly property color accent: Theme.primary
    // The flash that draws the eye to the button when the store data is missing.
    property real flashOpacity: 0

    objectName: "button_" + buttonId
    text: label
    // A label of two lines makes the button taller rather than pressing its lines together.
    height: Math.max(m.BUTTON_HEIGHT, implicitHeight)
    hoverEnabled: true
    topPadding: m.px(2)
    bottomPadding: m.px(2)
    leftPadding: m.px(8)
    rightPadding: m.px(8)
    font.family: Theme.bodyFont
    font.pixelSize: m.FONT_BUTTON
    Accessible.name: button.readerName
    onClicked: controller.openDestination(buttonId)

    contentItem: AppText {
        Accessible.ignored: true
        text: button.text
        font: button.font
        color: button.look === DashboardButtonModel.Filled ? Theme.textOnPrimary
             : button.look === DashboardButtonModel.Outlined ? button.accent : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: button.m.CORNER_RADIUS
        color: button.look === DashboardButtonModel.Filled ? (button.down ? Theme.primaryDark : button.accent)
             : button.look === DashboardButtonModel.Outlined ? (button.down ? Theme.tonal : "transparent")
             : (button.down ? Theme.surfacePressed : Theme.surface)
        border.width: button.look === DashboardButtonModel.Filled ? 0 : button.m.BORDER * (button.look === DashboardButtonModel.Outlined ? 2 : 1)
        border.color: button.look === DashboardButtonModel.Outlined ? button.accent : Theme.border

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressFlash
            opacity: button.flashOpacity
        }
    }

    Rectangle {
        objectName: "badge_" + button.buttonId
        visible: button.badge.length > 0
        // Mirrored with the page: the far corner from where the label starts.
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: button.m.px(4)
        width: Math.max(height, badgeText.implicitWidth + button.m.px(10))
        height: badgeText.implicitHeight + button.m.px(4)
        radius: height / 2
        color: Theme.error

        AppText {
            id: badgeText
            anchors.centerIn: parent
            Accessible.ignored: true
            text: button.badge
            color: Theme.textOnPrimary
            font.pixelSize: button.m.FONT_BUTTON * 0.8
            font.bold: true
        }
    }

    SequentialAnimation {
        id: flash
        NumberAnimation { target: button; property: "flashOpacity"; to: 0.5; duration: 300 }
        NumberAnimation { target: button; property: "flashOpacity"; to: 0; duration: 300 }
    }

    Connections {
        target: button.controller
        enabled: button.buttonId === "update_data"
        function onUpdateDataFlashRequested() { flash.restart(); }
    }
}

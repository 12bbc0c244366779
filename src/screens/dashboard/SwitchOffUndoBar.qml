pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Dashboard

// The line that follows a confirmed switch-off for a few seconds, with the way to switch the bot
// back on. It is announced as an alert, and the undo takes the focus so a screen reader lands on it.
Rectangle {
    id: bar

    required property DashboardController controller
    readonly property DashboardMetrics m: controller.metrics
    readonly property EmployeeSwitch employee: controller.employee

    objectName: "switchOffUndo"
    visible: bar.employee.undo_offered
    implicitHeight: visible ? Math.max(undoRow.implicitHeight, m.BUTTON_HEIGHT) + 2 * m.CARD_PADDING : 0
    radius: m.CORNER_RADIUS
    color: Theme.text

    onVisibleChanged: if (visible) undo.forceActiveFocus()

    RowLayout {
        id: undoRow
        anchors.fill: parent
        anchors.margins: bar.m.CARD_PADDING
        spacing: bar.m.SEPARATION

        AppText {
            objectName: "switchOffUndoLine"
            Layout.fillWidth: true
            text: bar.employee.undo_line
            color: Theme.surface
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: bar.m.FONT_SMALL
            Accessible.role: Accessible.AlertMessage
        }
        PrimaryButton {
            id: undo
            objectName: "switchOffUndoButton"
            Layout.preferredHeight: bar.m.BUTTON_HEIGHT * 0.8
            text: bar.employee.undo_button
            Accessible.name: bar.employee.undo_button_name
            fillColor: Theme.surface
            textColor: Theme.primary
            radius: bar.m.CORNER_RADIUS
            fontSize: bar.m.FONT_BUTTON
            onClicked: bar.employee.undo_switch_off()
        }
    }
}

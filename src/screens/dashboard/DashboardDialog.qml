pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Dashboard

// The frame of the dashboard's dialogs, in the dashboard's sizes: it pops from half its size and
// is shown while the dashboard names it as its open dialog.
ModalDialog {
    id: dialog

    required property DashboardController controller
    readonly property DashboardMetrics metrics: dialog.controller.metrics
    // The name the dashboard opens it by (DashboardController.openDialog).
    property string dialogId: ""

    radius: dialog.metrics.CORNER_RADIUS_LG
    borderWidth: dialog.metrics.BORDER
    padding: dialog.metrics.px(24)
    spacing: dialog.metrics.SEPARATION
    popFromScale: 0.5
    fadeOutScale: 0.8
    popInMs: 400
    panelWidth: dialog.controller.dialogWidth
    shown: dialog.dialogId !== "" && dialog.controller.openDialog === dialog.dialogId
}

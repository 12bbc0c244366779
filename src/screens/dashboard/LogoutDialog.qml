pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Dashboard

// The two ways out: this device only, or stopping the subscription and the assistant.
DashboardDialog {
    id: dialog

    objectName: "logoutDialog"
    dialogId: "logout"

    CrispImage {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/qt/qml/Kavora/Shell/assets/crisis.png"
        width: dialog.metrics.WARNING_ICON
        height: width
    }
    DialogTitle {
        objectName: "logoutTitle"
        text: "تنبيه تسجيل الخروج!"
        color: Theme.error
        font.pixelSize: dialog.metrics.FONT_DIALOG_TITLE
    }
    AppText {
        objectName: "logoutMessage"
        width: parent.width
        text: "هل أنت متأكد من رغبتك في تسجيل الخروج؟\nاختر الإجراء المناسب لك:"
        color: Theme.mutedText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.2
        font.family: Theme.bodyFont
        font.pixelSize: dialog.metrics.FONT_BODY
    }
    PrimaryButton {
        objectName: "logoutDeviceButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: "📱 حذف الحساب من هذا الجهاز فقط"
        fillColor: Theme.mutedButton
        enabled: !dialog.controller.logoutBusy
        onClicked: dialog.controller.logoutFromDevice()
    }
    PrimaryButton {
        objectName: "logoutStopButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: dialog.controller.logoutStopText
        fillColor: Theme.error
        enabled: !dialog.controller.logoutBusy
        onClicked: dialog.controller.logoutAndStopAssistant()
    }
    PrimaryButton {
        objectName: "logoutBackButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: dialog.controller.dialogBackText
        fillColor: Theme.primary
        enabled: !dialog.controller.logoutBusy
        onClicked: dialog.controller.closeDialog()
    }
}

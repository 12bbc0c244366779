pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Dashboard

// Ways to reach the service on WhatsApp: its AI assistant or the technical support.
DashboardDialog {
    id: dialog

    objectName: "contactDialog"
    dialogId: "contact"

    DialogTitle {
        objectName: "contactTitle"
        text: "💬 كيف يمكننا مساعدتك؟"
        font.pixelSize: dialog.metrics.FONT_DIALOG_TITLE
    }
    PrimaryButton {
        objectName: "contactAssistantButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: "🤖 تواصل مع المساعد الذكي لـ Kavora"
        fillColor: Theme.primary
        onClicked: dialog.controller.contactAssistant()
    }
    PrimaryButton {
        objectName: "contactSupportButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: "🛠️ تواصل مع الدعم الفني"
        fillColor: Theme.whatsapp
        textColor: Theme.textOnBrand
        onClicked: dialog.controller.contactSupport()
    }
    PrimaryButton {
        objectName: "contactBackButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: dialog.controller.dialogBackText
        fillColor: Theme.mutedButton
        onClicked: dialog.controller.closeDialog()
    }
}

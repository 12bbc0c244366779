pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Dashboard

// The service's social-media accounts. Opening one leaves the dialog open.
DashboardDialog {
    id: dialog

    objectName: "socialMediaDialog"
    dialogId: "social"

    DialogTitle {
        objectName: "socialTitle"
        text: "📱 تابعنا على منصات التواصل"
        font.pixelSize: dialog.metrics.FONT_DIALOG_TITLE
    }
    PrimaryButton {
        objectName: "facebookButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: "🔵 فيسبوك - Facebook"
        fillColor: Theme.facebook
        textColor: Theme.textOnBrand
        onClicked: dialog.controller.open_facebook()
    }
    PrimaryButton {
        objectName: "instagramButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: "📸 إنستقرام - Instagram"
        fillColor: Theme.instagram
        textColor: Theme.textOnBrand
        onClicked: dialog.controller.openInstagram()
    }
    PrimaryButton {
        objectName: "tiktokButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: "🎵 تيك توك - TikTok"
        fillColor: Theme.tiktok
        textColor: Theme.textOnBrand
        onClicked: dialog.controller.openTiktok()
    }
    PrimaryButton {
        objectName: "socialBackButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: "🔙 العودة للوحة التحكم"
        fillColor: Theme.mutedButton
        onClicked: dialog.controller.closeDialog()
    }
}

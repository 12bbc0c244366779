pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Dashboard

// The service's social-media accounts. Opening one leaves the dialog open.
DashboardDialog {
    id: dialog

    objectName: "socialMediaDialog"
    dialogId: "social"

    AppText {
        objectName: "socialTitle"
        width: parent.width
        text: "📱 تابعنا على منصات التواصل"
        color: Theme.text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.headingFont
        font.bold: true
        font.pixelSize: dialog.metrics.FONT_DIALOG_TITLE
    }
    PrimaryButton {
        objectName: "facebookButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        radius: dialog.metrics.CORNER_RADIUS
        fontSize: dialog.metrics.FONT_BUTTON
        text: "🔵 فيسبوك - Facebook"
        fillColor: Theme.facebook
        textColor: Theme.textOnBrand
        onClicked: dialog.controller.open_facebook()
    }
    PrimaryButton {
        objectName: "instagramButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        radius: dialog.metrics.CORNER_RADIUS
        fontSize: dialog.metrics.FONT_BUTTON
        text: "📸 إنستقرام - Instagram"
        fillColor: Theme.instagram
        textColor: Theme.textOnBrand
        onClicked: dialog.controller.openInstagram()
    }
    PrimaryButton {
        objectName: "tiktokButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        radius: dialog.metrics.CORNER_RADIUS
        fontSize: dialog.metrics.FONT_BUTTON
        text: "🎵 تيك توك - TikTok"
        fillColor: Theme.tiktok
        textColor: Theme.textOnBrand
        onClicked: dialog.controller.openTiktok()
    }
    PrimaryButton {
        objectName: "socialBackButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        radius: dialog.metrics.CORNER_RADIUS
        fontSize: dialog.metrics.FONT_BUTTON
        text: "🔙 العودة للوحة التحكم"
        fillColor: Theme.mutedButton
        onClicked: dialog.controller.closeDialog()
    }
}

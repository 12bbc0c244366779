pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Dashboard

// The first-run tutorial: what a new merchant does first, for the merchant's kind of store.
DashboardDialog {
    id: dialog

    readonly property TutorialContent tutorial: controller.tutorial

    objectName: "tutorialDialog"
    panelColor: Theme.surfaceMuted
    panelBorder: Theme.border
    shown: controller.tutorialShown

    AppStyledText {
        objectName: "tutorialTitle"
        width: parent.width
        text: dialog.tutorial.titleText
        color: Theme.text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.headingFont
        font.pixelSize: dialog.metrics.FONT_TUTORIAL_TITLE
    }
    AppText {
        width: parent.width
        text: dialog.tutorial.subtitle
        color: Theme.mutedText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
        font.family: Theme.bodyFont
        font.pixelSize: dialog.metrics.FONT_SMALL
    }
    Repeater {
        model: dialog.tutorial
        delegate: TutorialStepDelegate {
            width: parent ? parent.width : 0
            metrics: dialog.metrics
        }
    }
    PrimaryButton {
        objectName: "tutorialStartButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        text: "🚀 ابدأ الآن"
        fillColor: Theme.tutorialAccent
        onClicked: dialog.controller.dismissTutorial()
    }
}

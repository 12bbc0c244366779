pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.AddProduct

// A dialog of the form that stops a save and offers two ways on: the limit-reached panel and the
// picture nudge. Only its two buttons close it; the back request closes it through the controller.
ModalDialog {
    id: dialog

    required property AddProductController controller
    required property string dialogId
    property alias title: titleLabel.text
    property alias body: bodyLabel.text
    property alias firstText: firstButton.text
    property alias secondText: secondButton.text
    property color firstColor: Theme.primary
    readonly property AddProductMetrics metrics: dialog.controller.metrics

    signal firstPressed()
    signal secondPressed()

    radius: dialog.metrics.DIALOG_RADIUS
    padding: dialog.metrics.DIALOG_PADDING
    spacing: dialog.metrics.SEPARATION
    panelWidth: dialog.controller.dialogWidth
    shown: dialog.controller.openDialog === dialog.dialogId

    DialogTitle {
        id: titleLabel
        objectName: dialog.objectName + "Title"
        color: Theme.adviceTitle
        font.pixelSize: dialog.metrics.FONT_DIALOG_TITLE
    }
    AppText {
        id: bodyLabel
        objectName: dialog.objectName + "Body"
        width: parent.width
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        lineHeight: 1.3
        font.pixelSize: dialog.metrics.FONT_BODY
    }
    Item {
        width: parent.width
        height: dialog.metrics.px(4)
    }
    PrimaryButton {
        id: firstButton
        objectName: dialog.objectName + "FirstButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        fillColor: dialog.firstColor
        onClicked: dialog.firstPressed()
    }
    PrimaryButton {
        id: secondButton
        objectName: dialog.objectName + "SecondButton"
        width: parent.width
        height: dialog.metrics.BUTTON_HEIGHT
        fillColor: Theme.mutedText
        onClicked: dialog.secondPressed()
    }
}

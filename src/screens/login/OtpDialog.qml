pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Login

// The code modal: six boxes fed by one hidden field, the verify button, the resend countdown.
// Built once with the page and shown after each code that went out.
ModalDialog {
    id: modal

    required property LoginController controller
    readonly property LoginMetrics m: modal.controller.metrics

    objectName: "otpDialog"
    shown: modal.controller.codeDialog.otpModalShown
    panelWidth: modal.controller.otpPanelWidth
    padding: modal.m.OTP_INNER_MARGIN
    spacing: modal.m.OTP_ROW_SPACING
    radius: modal.m.CORNER_RADIUS_LG
    dimOpacity: 0.65
    dimFadeOutMs: 250
    shrinkOutMs: 250
    fadeOutMs: 200

    Item {
        width: parent.width
        height: modal.m.OTP_CLOSE_SIZE

        PressArea {
            id: closeButton

            objectName: "otpCloseButton"
            anchors.left: parent.left
            width: modal.m.OTP_CLOSE_SIZE
            height: modal.m.OTP_CLOSE_SIZE
            text: "✕"
            Accessible.name: "إغلاق"
            focusPolicy: Qt.NoFocus
            contentItem: AppText {
                Accessible.ignored: true
                text: "✕"
                color: Theme.mutedText
                font.pixelSize: modal.m.FONT_TITLE
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: width / 2
                color: Theme.background
            }
            onClicked: modal.controller.codeDialog.closeOtpModal()
        }
    }
    AppText {
        width: parent.width
        text: "🔐"
        font.pixelSize: modal.m.px(40)
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
    DialogTitle {
        objectName: "otpTitle"
        text: "رمز التحقق"
        font.family: Theme.bodyFont
        font.pixelSize: modal.m.FONT_TITLE
    }
    AppText {
        objectName: "otpMessage"
        width: parent.width
        text: "أدخل رمز التحقق المكون من 6 أرقام"
        color: Theme.mutedText
        font.family: Theme.bodyFont
        font.pixelSize: modal.m.FONT_BODY
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    AppText {
        objectName: "otpPhoneLabel"
        width: parent.width
        text: modal.controller.codeDialog.otpPhoneLine
        color: Theme.primary
        font.family: Theme.bodyFont
        font.pixelSize: modal.m.FONT_BODY
        horizontalAlignment: Text.AlignHCenter
    }

    Item {
        id: codeArea

        width: parent.width
        height: modal.m.OTP_CODE_AREA_HEIGHT

        TextField {
            id: codeField

            objectName: "otpCodeField"
            anchors.fill: parent
            // Drawn by nothing but the boxes, yet shown, so a screen reader reaches it.
            background: null
            cursorDelegate: Item { }
            color: "transparent"
            selectByMouse: false
            readOnly: !modal.controller.codeDialog.otpEditable
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
            Accessible.name: "أدخل رمز التحقق المكون من 6 أرقام"
            text: modal.controller.codeDialog.otpCode
            onTextEdited: modal.controller.codeDialog.editOtpCode(text)
            onAccepted: modal.controller.codeDialog.verifyCode()
        }

        // The digits read left to right, the first in the first box.
        Row {
            anchors.centerIn: parent
            spacing: modal.m.OTP_BOX_GAP
            LayoutMirroring.enabled: false

            Repeater {
                model: modal.controller.codeDialog.otpDigits

                delegate: Item {
                    id: box

                    required property string modelData
                    required property int index
                    readonly property bool filled: box.index < modal.controller.codeDialog.otpCode.length
                    readonly property bool nextToFill: box.index === modal.controller.codeDialog.otpCode.length

                    objectName: "otpBox" + box.index
                    width: modal.controller.otpBoxWidth
                    height: modal.controller.otpBoxHeight
                    // Each box says which it is and what it holds, an empty one too.
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "خانة الرمز " + (box.index + 1) + " من " + modal.controller.codeDialog.otpDigits.length + ": "
                                     + (box.filled ? box.modelData : "فارغة")

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -modal.m.px(4)
                        visible: box.nextToFill
                        radius: modal.m.CORNER_RADIUS + modal.m.px(4)
                        color: Theme.primary
                        opacity: 0.14
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: modal.m.CORNER_RADIUS
                        color: Theme.surface
                        border.width: box.nextToFill ? Math.max(2, modal.m.BORDER_WIDTH + 1) : modal.m.BORDER_WIDTH
                        border.color: box.nextToFill ? Theme.primary
                                    : box.filled ? Theme.otpBoxFilled
                                    : Theme.border
                    }
                    AppText {
                        anchors.centerIn: parent
                        text: box.modelData
                        Accessible.ignored: true
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: modal.m.OTP_DIGIT_FONT
                    }

                    NumberAnimation {
                        id: pop
                        target: box
                        property: "scale"
                        from: 1.15
                        to: 1
                        duration: 180
                    }
                    Connections {
                        target: modal.controller.codeDialog
                        function onOtpBoxPopRequested(index) { if (index === box.index) pop.restart(); }
                    }
                }
            }
        }

        // A tap on the boxes brings the keyboard back without moving the caret; a screen reader
        // reaches the field itself.
        MouseArea {
            objectName: "otpCodeArea"
            Accessible.ignored: true
            anchors.fill: parent
            onClicked: codeField.forceActiveFocus()
        }
    }

    LoadingButton {
        objectName: "verifyButton"
        width: parent.width
        height: modal.m.DIALOG_BTN_HEIGHT
        text: modal.controller.codeDialog.verifyText
        loading: modal.controller.codeDialog.verifyLoading
        enabled: modal.controller.codeDialog.verifyEnabled
        Accessible.name: modal.controller.codeDialog.verifyLoading ? loadingName : modal.controller.codeDialog.verifyName
        onClicked: modal.controller.codeDialog.verifyCode()
    }
    AppText {
        objectName: "countdownLabel"
        width: parent.width
        visible: !modal.controller.codeDialog.resendVisible
        text: modal.controller.codeDialog.countdownText
        color: Theme.mutedText
        font.family: Theme.bodyFont
        font.pixelSize: modal.m.FONT_SECONDARY
        horizontalAlignment: Text.AlignHCenter
    }
    PressArea {
        id: resendButton

        objectName: "resendButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(resendButton.implicitContentWidth + modal.m.px(24), modal.m.px(160))
        height: modal.m.DIALOG_BTN_HEIGHT * 0.8
        visible: modal.controller.codeDialog.resendVisible
        enabled: modal.controller.codeDialog.resendEnabled
        text: modal.controller.codeDialog.resendText
        Accessible.name: modal.controller.codeDialog.resendName
        hoverEnabled: true
        contentItem: AppText {
            Accessible.ignored: true
            text: resendButton.text
            color: resendButton.enabled ? Theme.primary : Theme.mutedText
            font.family: Theme.bodyFont
            font.pixelSize: modal.m.FONT_SECONDARY
            font.underline: resendButton.hovered
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        // The white ring needs the filled look while the new code is asked for.
        background: Rectangle {
            radius: modal.m.CORNER_RADIUS
            color: modal.controller.codeDialog.resendLoading ? Theme.primary : "transparent"
        }
        onClicked: modal.controller.codeDialog.resendCode()

        SpinnerCard {
            anchors.centerIn: parent
            width: modal.m.FONT_BUTTON * 1.2
            height: width
            visible: modal.controller.codeDialog.resendLoading
        }
    }
    StatusLineCard {
        objectName: "otpStatusLabel"
        width: parent.width
        visible: text !== ""
        status: modal.controller.codeDialog.otpStatus
        font.pixelSize: modal.m.FONT_SECONDARY
    }

    Connections {
        target: modal.controller.codeDialog
        // Opened again while shown: the boxes were cleared, the opening plays again.
        function onOtpModalOpened() {
            modal.popIn();
            Qt.callLater(codeField.forceActiveFocus);
        }
        function onOtpFocusRequested() { codeField.forceActiveFocus(); }
    }
}

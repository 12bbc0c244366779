pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Login

// The code modal: six boxes fed by one hidden field, the verify button, the resend countdown.
// Built once with the page and shown after each code that went out.
Item {
    id: modal

    required property LoginController controller
    readonly property LoginMetrics m: modal.controller.metrics

    objectName: "otpDialog"
    visible: false

    Rectangle {
        id: backdrop

        anchors.fill: parent
        color: "black"
        opacity: 0

        // Takes every touch while the modal is up.
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: panel

        anchors.centerIn: parent
        width: modal.controller.otpPanelWidth
        height: content.height + 2 * modal.m.OTP_INNER_MARGIN
        radius: modal.m.CORNER_RADIUS_LG
        color: Theme.surface
        opacity: 0
        scale: 0.9

        Column {
            id: content

            x: modal.m.OTP_INNER_MARGIN
            y: modal.m.OTP_INNER_MARGIN
            width: panel.width - 2 * modal.m.OTP_INNER_MARGIN
            spacing: modal.m.OTP_ROW_SPACING

            Item {
                width: parent.width
                height: modal.m.OTP_CLOSE_SIZE

                AbstractButton {
                    Accessible.onPressAction: if (enabled) clicked()
                    objectName: "otpCloseButton"
                    anchors.left: parent.left
                    width: modal.m.OTP_CLOSE_SIZE
                    height: modal.m.OTP_CLOSE_SIZE
                    text: "✕"
                    Accessible.name: "إغلاق"
                    focusPolicy: Qt.NoFocus
                    contentItem: AppText {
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
                    onClicked: modal.controller.closeOtpModal()
                }
            }
            AppText {
                width: parent.width
                text: "🔐"
                font.pixelSize: modal.m.px(40)
                horizontalAlignment: Text.AlignHCenter
            }
            AppText {
                width: parent.width
                text: "رمز التحقق"
                color: Theme.text
                font.family: Theme.bodyFont
                font.bold: true
                font.pixelSize: modal.m.FONT_TITLE
                horizontalAlignment: Text.AlignHCenter
            }
            AppText {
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
                text: modal.controller.otpPhoneLine
                color: Theme.primary
                font.family: Theme.bodyFont
                font.pixelSize: modal.m.FONT_BODY
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
            }

            Item {
                id: codeArea

                width: parent.width
                height: modal.m.OTP_CODE_AREA_HEIGHT

                TextField {
                    id: codeField

                    objectName: "otpCodeField"
                    anchors.fill: parent
                    opacity: 0
                    background: null
                    cursorDelegate: Item { }
                    color: "transparent"
                    selectByMouse: false
                    readOnly: !modal.controller.otpEditable
                    inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                    Accessible.name: "أدخل رمز التحقق المكون من 6 أرقام"
                    text: modal.controller.otpCode
                    onTextEdited: modal.controller.editOtpCode(text)
                    onAccepted: modal.controller.verifyCode()
                }

                // The digits read left to right, the first in the first box.
                Row {
                    anchors.centerIn: parent
                    spacing: modal.m.OTP_BOX_GAP
                    LayoutMirroring.enabled: false

                    Repeater {
                        model: modal.controller.otpDigits

                        delegate: Item {
                            id: box

                            required property string modelData
                            required property int index
                            readonly property bool filled: box.index < modal.controller.otpCode.length
                            readonly property bool nextToFill: box.index === modal.controller.otpCode.length

                            objectName: "otpBox" + box.index
                            width: modal.controller.otpBoxWidth
                            height: modal.controller.otpBoxHeight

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
                                            : box.filled ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.6)
                                            : Theme.border
                            }
                            AppText {
                                anchors.centerIn: parent
                                text: box.modelData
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
                                target: modal.controller
                                function onOtpBoxPopRequested(index) { if (index === box.index) pop.restart(); }
                            }
                        }
                    }
                }

                // A tap on the boxes brings the keyboard back without moving the caret.
                MouseArea {
                    objectName: "otpCodeArea"
                    anchors.fill: parent
                    onClicked: codeField.forceActiveFocus()
                }
            }

            LoadingButton {
                objectName: "verifyButton"
                width: parent.width
                height: modal.m.DIALOG_BTN_HEIGHT
                radius: modal.m.CORNER_RADIUS
                fontSize: modal.m.FONT_BUTTON
                text: modal.controller.verifyText
                loading: modal.controller.verifyLoading
                enabled: modal.controller.verifyEnabled
                Accessible.name: modal.controller.verifyLoading ? loadingName : "تحقق من الرمز"
                onClicked: modal.controller.verifyCode()
            }
            AppText {
                objectName: "countdownLabel"
                width: parent.width
                visible: !modal.controller.resendVisible
                text: modal.controller.countdownText
                color: Theme.mutedText
                font.family: Theme.bodyFont
                font.pixelSize: modal.m.FONT_SECONDARY
                horizontalAlignment: Text.AlignHCenter
            }
            AbstractButton {
                Accessible.onPressAction: if (enabled) clicked()
                id: resendButton

                objectName: "resendButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(resendButton.implicitContentWidth + modal.m.px(24), modal.m.px(160))
                height: modal.m.DIALOG_BTN_HEIGHT * 0.8
                visible: modal.controller.resendVisible
                enabled: modal.controller.resendEnabled
                text: modal.controller.resendText
                Accessible.name: "إعادة إرسال الرمز"
                hoverEnabled: true
                contentItem: AppText {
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
                    color: modal.controller.resendLoading ? Theme.primary : "transparent"
                }
                onClicked: modal.controller.resendCode()

                SpinnerCard {
                    anchors.centerIn: parent
                    width: modal.m.FONT_BUTTON * 1.2
                    height: width
                    visible: modal.controller.resendLoading
                }
            }
            StatusLineCard {
                objectName: "otpStatusLabel"
                width: parent.width
                visible: text !== ""
                status: modal.controller.otpStatus
                font.pixelSize: modal.m.FONT_SECONDARY
            }
        }
    }

    SequentialAnimation {
        id: reveal
        PropertyAction { target: modal; property: "visible"; value: true }
        PropertyAction { target: backdrop; property: "opacity"; value: 0 }
        PropertyAction { target: panel; property: "scale"; value: 0.9 }
        PropertyAction { target: panel; property: "opacity"; value: 0 }
        PauseAnimation { duration: 16 }
        ScriptAction { script: codeField.forceActiveFocus() }
        ParallelAnimation {
            NumberAnimation { target: backdrop; property: "opacity"; to: 0.65; duration: 300 }
            NumberAnimation { target: panel; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutBack; easing.overshoot: 1.2 }
            NumberAnimation { target: panel; property: "opacity"; to: 1; duration: 300 }
        }
    }

    SequentialAnimation {
        id: conceal
        ParallelAnimation {
            NumberAnimation { target: backdrop; property: "opacity"; to: 0; duration: 250 }
            NumberAnimation { target: panel; property: "scale"; to: 0.9; duration: 250 }
            NumberAnimation { target: panel; property: "opacity"; to: 0; duration: 200 }
        }
        PropertyAction { target: modal; property: "visible"; value: false }
    }

    Connections {
        target: modal.controller
        function onOtpModalOpened() { conceal.stop(); reveal.restart(); }
        function onOtpFocusRequested() { codeField.forceActiveFocus(); }
        function onOtpModalChanged() {
            if (!modal.controller.otpModalShown && modal.visible) {
                reveal.stop();
                conceal.restart();
            }
        }
    }
}

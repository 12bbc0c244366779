pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Kavora.Shell
import Kavora.Screens.Login

// The sign-in page. It is written as for left to right and the root mirrors it, so "left"
// below is the leading edge: the right-hand side on the merchant's screen.
Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property LoginMetrics m: controller.metrics
    KitMetrics.scale: screen.m
    readonly property int margin: screen.m.px(22)

    color: Theme.background

    LoginController {
        id: controller
        objectName: "loginController"
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
    }

    // Takes the focus when the keyboard is dismissed.
    Item {
        id: focusSink
    }

    // The form's inputs, underlined; a focused one asks the form to keep it in view.
    component LoginField: FormField {
        id: field

        width: parent ? parent.width : 0
        height: screen.m.FIELD_HEIGHT
        underlineWidth: screen.m.BORDER_WIDTH

        onActiveFocusChanged: if (activeFocus) controller.fieldFocused(field.mapToItem(form, 0, 0).y)
    }

    component LoginChoice: ChoiceBox {
        width: parent ? parent.width : 0
        height: screen.m.FIELD_HEIGHT
        focusBorderWidth: screen.m.BORDER_WIDTH
        popupMaxHeight: screen.height * 0.6
    }

    component LinkButton: PressArea {
        id: link

        property color tint: Theme.primary
        property int fontSize: screen.m.FONT_SECONDARY

        hoverEnabled: true
        contentItem: AppText {
            Accessible.ignored: true
            text: link.text
            color: link.tint
            font.family: Theme.bodyFont
            font.pixelSize: link.fontSize
            font.underline: link.hovered
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
    }

    // An eye, open or struck through, drawn at any size.
    component EyeIcon: Shape {
        id: eye

        required property bool open
        readonly property real u: eye.width / 24

        ShapePath {
            strokeColor: Theme.mutedText
            strokeWidth: Math.max(1.5, 1.8 * eye.u)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 2 * eye.u
            startY: 12 * eye.u
            PathQuad { x: 22 * eye.u; y: 12 * eye.u; controlX: 12 * eye.u; controlY: 1 * eye.u }
            PathQuad { x: 2 * eye.u; y: 12 * eye.u; controlX: 12 * eye.u; controlY: 23 * eye.u }
            PathMove { x: 15 * eye.u; y: 12 * eye.u }
            PathArc { x: 9 * eye.u; y: 12 * eye.u; radiusX: 3 * eye.u; radiusY: 3 * eye.u }
            PathArc { x: 15 * eye.u; y: 12 * eye.u; radiusX: 3 * eye.u; radiusY: 3 * eye.u }
        }
        ShapePath {
            strokeColor: eye.open ? "transparent" : Theme.mutedText
            strokeWidth: Math.max(1.5, 1.8 * eye.u)
            capStyle: ShapePath.RoundCap
            startX: 4 * eye.u
            startY: 3 * eye.u
            PathLine { x: 20 * eye.u; y: 21 * eye.u }
        }
    }

    Flickable {
        id: flick

        anchors.fill: parent
        contentWidth: width
        contentHeight: form.y + form.height + screen.margin
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A press on the empty page puts the keyboard away; a screen reader has nothing to press.
        MouseArea {
            Accessible.ignored: true
            width: flick.contentWidth
            height: Math.max(flick.contentHeight, flick.height)
            onPressed: (mouse) => { focusSink.forceActiveFocus(); mouse.accepted = false; }
        }

        Column {
            id: form

            x: (flick.width - width) / 2
            y: Math.max(screen.margin, (flick.height - height) / 2)
            width: Math.min(flick.width - 2 * screen.margin, screen.m.px(460))
            spacing: screen.m.FIELD_SEPARATION

            AppText {
                objectName: "titleLabel"
                width: parent.width
                topPadding: screen.m.px(18)
                bottomPadding: screen.m.px(6)
                text: "Kavora-AI | موظفك الذكي"
                color: Theme.primary
                font.family: Theme.bodyFont
                font.bold: true
                font.pixelSize: screen.m.FONT_HERO
                horizontalAlignment: Text.AlignHCenter
            }

            Row {
                width: parent.width
                spacing: screen.m.px(8)

                ChoiceTab {
                    objectName: "loginTab"
                    width: (parent.width - parent.spacing) / 2
                    height: screen.m.FIELD_HEIGHT
                    underlineWidth: screen.m.BORDER_WIDTH
                    text: "🔑 تسجيل الدخول"
                    active: !controller.registering
                    onClicked: controller.switchMode("login")
                }
                ChoiceTab {
                    objectName: "registerTab"
                    width: (parent.width - parent.spacing) / 2
                    height: screen.m.FIELD_HEIGHT
                    underlineWidth: screen.m.BORDER_WIDTH
                    text: "✨ حساب جديد"
                    active: controller.registering
                    onClicked: controller.switchMode("register")
                }
            }

            LoginField {
                objectName: "ownerNameField"
                visible: controller.registering
                placeholderText: "اسم صاحب المحل..."
                text: controller.registration.owner_name
                onTextEdited: controller.registration.owner_name = text
            }

            LoginField {
                objectName: "businessNameField"
                visible: controller.registering
                placeholderText: "اسم النشاط التجاري / المؤسسة..."
                text: controller.registration.business_name
                onTextEdited: controller.registration.business_name = text
            }

            LoginChoice {
                objectName: "sectorBox"
                visible: controller.registering
                model: controller.registration.sectors
                currentIndex: controller.registration.sectorIndex
                firstEntryIsHint: true
                onActivated: (index) => controller.registration.sectorIndex = index
            }

            // The number reads left to right in every language.
            Row {
                objectName: "phoneRow"
                width: parent.width
                spacing: screen.m.px(8)
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                LoginChoice {
                    objectName: "countryBox"
                    width: screen.m.COUNTRY_DROPDOWN_WIDTH
                    textMargin: screen.m.px(10)
                    leftToRight: true
                    model: controller.countries
                    currentIndex: controller.countryIndex
                    onActivated: (index) => controller.countryIndex = index
                }
                LoginField {
                    objectName: "phoneField"
                    width: parent.width - screen.m.COUNTRY_DROPDOWN_WIDTH - parent.spacing
                    placeholderText: "رقم الهاتف المرتبط بالواتساب..."
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: controller.phone
                    onTextEdited: controller.phone = text
                }
            }

            LoginField {
                id: passwordField

                objectName: "passwordField"
                placeholderText: "كلمة المرور"
                Accessible.name: "كلمة المرور"
                echoMode: controller.passwordRevealed ? TextInput.Normal : TextInput.Password
                inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferLatin
                leftPadding: screen.m.EYE_ICON_SIZE + screen.m.px(12) + screen.m.px(8)
                text: controller.password
                onTextEdited: controller.editPassword(text, cursorPosition)

                // At the field's left edge in any direction.
                PressArea {
                    id: passwordToggle

                    objectName: "passwordToggle"
                    LayoutMirroring.enabled: false
                    anchors.left: parent.left
                    anchors.leftMargin: screen.m.px(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: screen.m.EYE_ICON_SIZE
                    height: screen.m.EYE_ICON_SIZE
                    visible: controller.passwordToggleVisible
                    focusPolicy: Qt.NoFocus
                    Accessible.name: controller.passwordToggleName
                    contentItem: EyeIcon {
                        open: controller.passwordEyeOpen
                    }
                    onClicked: controller.togglePasswordVisibility()
                }
            }

            LoginField {
                id: confirmField

                objectName: "passwordConfirmField"
                visible: controller.registering
                placeholderText: "إعادة إدخال كلمة المرور"
                echoMode: controller.passwordRevealed ? TextInput.Normal : TextInput.Password
                inputMethodHints: passwordField.inputMethodHints
                text: controller.registration.password_confirm
                onTextEdited: controller.registration.editPasswordConfirm(text, cursorPosition)
            }

            LoginChoice {
                objectName: "questionBox"
                visible: controller.registering
                model: controller.registration.questions
                currentIndex: controller.registration.questionIndex
                firstEntryIsHint: true
                onActivated: (index) => controller.registration.questionIndex = index
            }

            LoginField {
                objectName: "securityAnswerField"
                visible: controller.registering
                placeholderText: "إجابة سؤال التحقق (احفظها جيداً)..."
                text: controller.registration.security_answer
                onTextEdited: controller.registration.security_answer = text
            }

            Row {
                objectName: "termsRow"
                visible: controller.registering
                width: parent.width
                spacing: screen.m.px(4)

                CheckBox {
                    id: termsBox

                    objectName: "termsCheckBox"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "أوافق على جميع"
                    checked: controller.terms.termsAccepted
                    onToggled: controller.terms.termsAccepted = checked
                    font.family: Theme.bodyFont
                    font.pixelSize: screen.m.FONT_SECONDARY
                    Accessible.name: termsBox.text
                    Accessible.onPressAction: controller.terms.termsAccepted = !termsBox.checked
                    // Qt would flip the box itself and leave the controller unaware.
                    Accessible.onToggleAction: controller.terms.termsAccepted = !termsBox.checked
                    indicator: Rectangle {
                        x: termsBox.mirrored ? termsBox.width - width - termsBox.rightPadding : termsBox.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        width: screen.m.CHECKBOX_ICON
                        height: screen.m.CHECKBOX_ICON
                        radius: screen.m.px(6)
                        color: termsBox.checked ? Theme.primary : Theme.surface
                        border.width: screen.m.BORDER_WIDTH
                        border.color: termsBox.checked ? Theme.primary : Theme.border

                        AppText {
                            anchors.centerIn: parent
                            visible: termsBox.checked
                            text: "✓"
                            color: Theme.textOnPrimary
                            font.pixelSize: screen.m.CHECKBOX_ICON * 0.7
                        }
                    }
                    contentItem: AppText {
                        Accessible.ignored: true
                        leftPadding: termsBox.mirrored ? 0 : termsBox.indicator.width + termsBox.spacing
                        rightPadding: termsBox.mirrored ? termsBox.indicator.width + termsBox.spacing : 0
                        text: termsBox.text
                        font: termsBox.font
                        color: Theme.text
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                LinkButton {
                    objectName: "termsLink"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - termsBox.width - parent.spacing)
                    text: "شروط وسياسة استخدام نظام Kavora-AI"
                    onClicked: controller.terms.openTerms()
                }
            }

            LinkButton {
                objectName: "forgotPasswordLink"
                visible: !controller.registering
                width: parent.width
                text: "🔑 لقد نسيت كلمة السر؟ تواصل مع الدعم الفني"
                onClicked: controller.contactSupport()
            }

            LoadingButton {
                id: submitButton

                objectName: "submitButton"
                width: parent.width
                height: screen.m.SUBMIT_HEIGHT
                radius: screen.m.CORNER_RADIUS_LG
                text: controller.submitText
                loading: controller.submitLoading
                onClicked: controller.submit()
            }

            LinkButton {
                objectName: "modeLink"
                width: parent.width
                text: controller.modeSwitchText
                fontSize: screen.m.FONT_BODY
                onClicked: controller.switchToOtherMode()
            }

            StatusLineCard {
                objectName: "statusLabel"
                width: parent.width
                bottomPadding: screen.m.px(12)
                status: controller.status
                flickable: flick
                font.pixelSize: screen.m.FONT_SECONDARY
            }
        }
    }

    TermsDialog {
        controller: screen.controller
    }

    // Made anew each time it opens and gone once closed.
    Repeater {
        objectName: "phoneConfirmRepeater"
        model: controller.phoneConfirmation.confirmDialogPresent ? 1 : 0

        delegate: PhoneConfirmDialog {
            controller: screen.controller
        }
    }

    OtpDialog {
        controller: screen.controller
    }

    Connections {
        target: controller
        function onFocusReleaseRequested() { focusSink.forceActiveFocus(); }
        function onPasswordCaretRequested(position) { passwordField.cursorPosition = position; }
        function onScrollRequested(contentY) {
            flick.contentY = Math.min(contentY, Math.max(0, flick.contentHeight - flick.height));
        }
    }

    Connections {
        target: controller.registration
        function onPasswordConfirmCaretRequested(position) { confirmField.cursorPosition = position; }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Recharge

// The recharge form: the two modes, the selection and its price, the payment network with its
// receiving details, the transaction number and the request, then the hint and the policy.
Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property RechargeMetrics m: controller.metrics

    color: Theme.background

    RechargeController {
        id: controller
        objectName: "rechargeController"
        api: ApiManager
        transition: SceneTransition
        platform: AppPlatform
        clock: AppClock
        pause: AppPause
        downloads: AppDownloads
        chat: AppAssistant
        viewSize: Qt.size(screen.width, screen.height)
    }

    component ModeTab: AbstractButton {
        id: tab

        property bool active: false

        Layout.fillWidth: true
        Layout.preferredHeight: screen.m.TAB_HEIGHT
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: tab.text
        Accessible.onPressAction: if (tab.enabled) tab.clicked()

        contentItem: AppText {
            Accessible.ignored: true
            text: tab.text
            color: tab.active ? "white" : Theme.mutedText
            font.pixelSize: screen.m.FONT_TAB
            font.bold: tab.active
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
        background: Rectangle {
            radius: screen.m.CORNER_RADIUS
            color: tab.active ? Theme.primary : "#E8EEF6"
        }
    }

    component ChoiceBox: ComboBox {
        id: box

        readonly property int textMargin: screen.m.CARD_PADDING
        readonly property int indicatorRoom: box.indicator.width + 2 * box.textMargin

        Layout.fillWidth: true
        Layout.preferredHeight: screen.m.FIELD_HEIGHT
        textRole: "label"
        focusPolicy: Qt.NoFocus
        font.family: Theme.bodyFont
        font.pixelSize: screen.m.FONT_BODY
        Accessible.name: box.displayText
        Accessible.onPressAction: if (box.enabled) box.popup.open()

        indicator: AppText {
            x: box.mirrored ? box.textMargin : box.width - width - box.textMargin
            y: (box.height - height) / 2
            text: "▾"
            Accessible.ignored: true
            color: Theme.mutedText
            font.pixelSize: screen.m.FONT_BODY
        }
        contentItem: AppText {
            Accessible.ignored: true
            leftPadding: box.mirrored ? box.indicatorRoom : box.textMargin
            rightPadding: box.mirrored ? box.textMargin : box.indicatorRoom
            text: box.displayText
            font: box.font
            color: box.enabled ? Theme.text : Theme.mutedText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: screen.m.CORNER_RADIUS
            color: box.enabled ? Theme.surface : "#EEF2F7"
            border.width: screen.m.BORDER
            border.color: box.popup.visible ? Theme.primary : Theme.border
        }
        delegate: ItemDelegate {
            id: entry

            required property string label
            required property int index

            objectName: box.objectName + "Entry" + entry.index
            width: box.width
            height: screen.m.FIELD_HEIGHT
            highlighted: box.highlightedIndex === entry.index
            hoverEnabled: true
            Accessible.name: entry.label
            Accessible.onPressAction: if (entry.enabled) entry.clicked()

            contentItem: AppText {
                Accessible.ignored: true
                text: entry.label
                font.family: Theme.bodyFont
                font.pixelSize: screen.m.FONT_BODY
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            background: Rectangle {
                color: entry.highlighted || entry.hovered ? "#E0EAFF" : Theme.surface
            }
        }
        popup.height: Math.min(box.delegateModel.count * screen.m.FIELD_HEIGHT + 2, screen.height * 0.6)
    }

    component FormField: TextField {
        id: field

        Layout.fillWidth: true
        Layout.preferredHeight: screen.m.FIELD_HEIGHT
        leftPadding: screen.m.CARD_PADDING
        rightPadding: screen.m.CARD_PADDING
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        color: field.readOnly ? Theme.mutedText : Theme.text
        placeholderTextColor: "transparent"
        selectionColor: Theme.primary
        font.family: Theme.bodyFont
        font.pixelSize: screen.m.FONT_BODY
        Accessible.name: field.placeholderText

        background: Rectangle {
            radius: screen.m.CORNER_RADIUS
            color: field.readOnly ? "#EEF2F7" : Theme.surface
            border.width: screen.m.BORDER
            border.color: field.activeFocus ? Theme.primary : Theme.border
        }

        AppText {
            x: field.leftPadding
            width: field.width - field.leftPadding - field.rightPadding
            height: field.height
            visible: field.length === 0 && !field.preeditText
            text: field.placeholderText
            Accessible.ignored: true
            color: Theme.mutedText
            font: field.font
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    Flickable {
        id: flick
        objectName: "rechargeFlick"

        anchors.fill: parent
        contentHeight: form.implicitHeight + 2 * screen.m.MARGIN
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: form

            x: screen.m.MARGIN
            y: screen.m.MARGIN
            width: flick.width - 2 * screen.m.MARGIN
            spacing: screen.m.SEPARATION

            RowLayout {
                Layout.fillWidth: true
                spacing: screen.m.CARD_SPACING

                ModeTab {
                    objectName: "packageTab"
                    text: "📦 تفعيل باقة كاملة"
                    active: controller.current_mode === "package"
                    onClicked: controller._set_mode("package")
                }
                ModeTab {
                    objectName: "balanceTab"
                    text: "💬 شحن محادثات رصيد"
                    active: controller.current_mode === "balance"
                    onClicked: controller._set_mode("balance")
                }
            }

            ChoiceBox {
                objectName: "packageChoice"
                visible: controller.current_mode === "package"
                enabled: !controller.locked
                model: controller.packages
                currentIndex: controller.packageIndex
                onActivated: index => controller._on_package_selected(index)
            }

            ChoiceBox {
                objectName: "databaseSizeChoice"
                visible: controller.showDatabaseSizes
                enabled: !controller.locked
                model: controller.databaseSizes
                currentIndex: controller.databaseSizeIndex
                onActivated: index => controller._on_database_size_selected(index)
            }

            Rectangle {
                objectName: "priceCard"
                Layout.fillWidth: true
                implicitHeight: priceText.implicitHeight + 2 * screen.m.CARD_PADDING
                radius: screen.m.CORNER_RADIUS_LG
                color: Theme.surface
                border.color: Theme.border
                border.width: screen.m.BORDER

                AppText {
                    id: priceText
                    objectName: "priceLine"
                    anchors.fill: parent
                    anchors.margins: screen.m.CARD_PADDING
                    text: controller.priceLine.text
                    color: controller.priceLine.color
                    font.pixelSize: screen.m.FONT_PRICE
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    lineHeight: 1.2
                }
            }

            FormField {
                objectName: "chatCountField"
                visible: controller.current_mode === "balance"
                readOnly: controller.locked
                placeholderText: "عدد المحادثات المطلوبة (مثال: 100)..."
                inputMethodHints: Qt.ImhDigitsOnly
                text: controller.chatCountText
                onTextEdited: controller._on_chats_count_changed(text)
            }

            ChoiceBox {
                objectName: "networkChoice"
                enabled: !controller.locked
                model: controller.networks
                currentIndex: controller.networkIndex
                onActivated: index => controller._on_network_method_selected(index)
            }

            Rectangle {
                objectName: "paymentDetailsBox"
                Layout.fillWidth: true
                visible: details.count > 0
                implicitHeight: detailColumn.implicitHeight + 2 * screen.m.CARD_PADDING
                radius: screen.m.CORNER_RADIUS
                color: "#F0F6FF"
                border.color: "#C7D7F5"
                border.width: screen.m.BORDER

                Column {
                    id: detailColumn
                    anchors.fill: parent
                    anchors.margins: screen.m.CARD_PADDING
                    spacing: screen.m.CARD_SPACING

                    Repeater {
                        id: details
                        model: controller.paymentDetails

                        delegate: PaymentDetailDelegate {
                            width: detailColumn.width
                            controller: screen.controller
                            m: screen.m
                        }
                    }
                }
            }

            FormField {
                objectName: "transactionField"
                readOnly: controller.locked
                placeholderText: "رقم عملية الحوالة، الإشعار أو السداد..."
                text: controller.transactionId
                onTextEdited: controller.setTransactionId(text)
            }

            LoadingButton {
                objectName: "submitButton"
                Layout.fillWidth: true
                Layout.preferredHeight: screen.m.BUTTON_HEIGHT
                text: controller.submitText
                loading: controller.sending
                loadingName: controller.sendingText
                enabled: !controller.sending && !controller.locked
                fillColor: Theme.primary
                fontSize: screen.m.FONT_BUTTON
                radius: screen.m.CORNER_RADIUS
                onClicked: controller._on_btn_submit_pressed()
            }

            StatusLineCard {
                objectName: "resultLine"
                Layout.fillWidth: true
                status: controller.result
                flickable: flick
                font.pixelSize: screen.m.FONT_RESULT
                lineHeight: 1.15
            }

            AppText {
                objectName: "consumptionHint"
                Layout.fillWidth: true
                Layout.topMargin: screen.m.SEPARATION
                text: "💡 يمكنك إيقاف وتشغيل المساعد الذكي من لوحة التحكم في أي وقت للتحكم بالاستهلاك."
                color: Theme.mutedText
                font.pixelSize: screen.m.FONT_SMALL
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            PrimaryButton {
                objectName: "policyButton"
                Layout.fillWidth: true
                Layout.preferredHeight: screen.m.FIELD_HEIGHT
                text: "ℹ️ تفاصيل احتساب المحادثات وسقف الرسائل اليومي"
                outlined: true
                fillColor: Theme.primary
                fontSize: screen.m.FONT_SMALL
                radius: screen.m.CORNER_RADIUS
                onClicked: controller.showPolicy()
            }
        }
    }

    PolicyDialog {
        objectName: "policyDialog"
        controller: screen.controller
        m: screen.m
    }
}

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
    KitMetrics.scale: screen.m

    color: Theme.background

    RechargeController {
        id: controller
        objectName: "rechargeController"
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
    }

    component ModeTab: ChoiceTab {
        Layout.fillWidth: true
        Layout.preferredHeight: screen.m.TAB_HEIGHT
        fontSize: screen.m.FONT_TAB
        idleColor: Theme.tabInactive
        boldWhenActive: true
    }

    // The form's drop-downs, each a row of its column, their lists capped at most of the screen.
    component RechargeChoice: ChoiceBox {
        Layout.fillWidth: true
        Layout.preferredHeight: screen.m.FIELD_HEIGHT
        focusPolicy: Qt.NoFocus
        popupMaxHeight: screen.height * 0.6
    }

    OfflineBanner {
        id: offlineBanner
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: visible ? screen.m.MARGIN : 0
        refresh: controller.refresh
        fontSize: screen.m.FONT_BODY
    }

    Flickable {
        id: flick
        objectName: "rechargeFlick"

        anchors.top: offlineBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: form.implicitHeight + 2 * screen.m.MARGIN + AppServices.chat.launcher_room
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
                    text: controller.packageTabText
                    active: controller.current_mode === "package"
                    onClicked: controller._set_mode("package")
                }
                ModeTab {
                    objectName: "balanceTab"
                    text: controller.balanceTabText
                    active: controller.current_mode === "balance"
                    onClicked: controller._set_mode("balance")
                }
            }

            RechargeChoice {
                objectName: "packageChoice"
                visible: controller.current_mode === "package"
                enabled: !controller.locked
                model: controller.packages
                currentIndex: controller.packageIndex
                onActivated: index => controller._on_package_selected(index)
            }

            RechargeChoice {
                objectName: "databaseSizeChoice"
                visible: controller.showDatabaseSizes
                enabled: !controller.locked
                model: controller.databaseSizes
                currentIndex: controller.databaseSizeIndex
                onActivated: index => controller._on_database_size_selected(index)
            }

            SurfaceCard {
                objectName: "priceCard"
                Layout.fillWidth: true
                implicitHeight: priceText.implicitHeight + 2 * screen.m.CARD_PADDING
                radius: screen.m.CORNER_RADIUS_LG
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
                Layout.fillWidth: true
                Layout.preferredHeight: screen.m.FIELD_HEIGHT
                visible: controller.current_mode === "balance"
                readOnly: controller.locked
                placeholderText: controller.chatCountPlaceholder
                inputMethodHints: Qt.ImhDigitsOnly
                text: controller.chatCountText
                onTextEdited: controller._on_chats_count_changed(text)
            }

            RechargeChoice {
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
                color: Theme.tintedCard
                border.color: Theme.tonalBorder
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
                Layout.fillWidth: true
                Layout.preferredHeight: screen.m.FIELD_HEIGHT
                readOnly: controller.locked
                placeholderText: controller.transactionPlaceholder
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
                text: controller.hintText
                color: Theme.mutedText
                font.pixelSize: screen.m.FONT_SMALL
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            PrimaryButton {
                objectName: "policyButton"
                Layout.fillWidth: true
                Layout.preferredHeight: screen.m.FIELD_HEIGHT
                text: controller.policyButtonText
                outlined: true
                fillColor: Theme.primary
                fontSize: screen.m.FONT_SMALL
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

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Linking

Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property LinkingMetrics m: controller.metrics
    KitMetrics.scale: screen.m

    color: Theme.background

    LinkingController {
        id: controller
        objectName: "linkingController"
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
        naturalHeight: column.implicitHeight + screen.m.MARGIN_TOP + screen.m.MARGIN_BOTTOM
    }

    Item {
        id: pageContainer
        objectName: "pageContainer"
        anchors.fill: parent
        anchors.topMargin: screen.m.MARGIN_TOP
        anchors.bottomMargin: screen.m.MARGIN_BOTTOM
        anchors.leftMargin: screen.m.MARGIN_SIDE
        anchors.rightMargin: screen.m.MARGIN_SIDE
        scale: controller.pageScale
        transformOrigin: Item.Top

        Column {
            id: column
            width: parent.width
            spacing: screen.m.SEPARATION

            Row {
                id: header
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: screen.m.SEPARATION_SM

                CrispImage {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Kavora/Shell/assets/app_logo.png"
                    width: screen.m.LOGO_SIZE
                    height: width
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "نظام Kavora-AI"
                    color: Theme.primary
                    font.family: Theme.headingFont
                    font.pixelSize: screen.m.FONT_TITLE
                }
            }

            Column {
                id: instructions
                objectName: "instructions"
                width: parent.width
                spacing: screen.m.SEPARATION_SM

                AppText {
                    width: parent.width
                    text: "لربط حسابك، اتبع الخطوات التالية:"
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    font.family: Theme.headingFont
                    font.pixelSize: screen.m.FONT_HEADING
                }
                Repeater {
                    model: [
                        "افتح تطبيق واتساب على هاتفك.",
                        "اضغط على القائمة (⋮) في أعلى الشاشة.",
                        "اختر \"الأجهزة المرتبطة\".",
                        "اضغط على \"ربط جهاز\".",
                        "وجّه كاميرا هاتفك نحو الكود الظاهر في الأسفل."
                    ]
                    delegate: Row {
                        id: step

                        required property string modelData
                        required property int index

                        width: instructions.width
                        spacing: screen.m.SEPARATION_SM

                        Rectangle {
                            id: badge
                            width: screen.m.BADGE_SIZE
                            height: width
                            radius: width / 2
                            color: Theme.stepBadge

                            AppText {
                                anchors.centerIn: parent
                                text: step.index + 1
                                color: Theme.primary
                                font.family: Theme.headingFont
                                font.pixelSize: screen.m.FONT_BADGE
                            }
                        }
                        AppText {
                            width: step.width - badge.width - step.spacing
                            height: Math.max(implicitHeight, badge.height)
                            verticalAlignment: Text.AlignVCenter
                            text: step.modelData
                            color: Theme.text
                            wrapMode: Text.WordWrap
                            font.family: Theme.bodyFont
                            font.pixelSize: screen.m.FONT_BODY
                        }
                    }
                }
            }

            // The code always sits on white, whatever lies behind the page.
            Item {
                id: qrCardFrame
                anchors.horizontalCenter: parent.horizontalCenter
                width: qrCard.width
                height: qrCard.height
                visible: controller.qrShown

                // A soft shadow: a few faint layers, each a little wider and lower.
                Repeater {
                    model: 4
                    delegate: Rectangle {
                        required property int index
                        readonly property int spread: (index + 1) * Math.max(1, screen.m.SHADOW_MD / 4)

                        x: -spread
                        y: -spread + screen.m.SHADOW_MD / 2
                        width: qrCard.width + 2 * spread
                        height: qrCard.height + 2 * spread
                        radius: qrCard.radius + spread
                        color: Theme.qrCardGlow
                        opacity: 0.035
                    }
                }
                Rectangle {
                    id: qrCard
                    objectName: "qrCard"
                    width: controller.qrSide + 2 * screen.m.CARD_PADDING
                    height: width
                    radius: screen.m.CORNER_RADIUS_LG
                    color: Theme.qrCard
                    border.width: 1
                    border.color: Theme.border

                    ImageView {
                        objectName: "qrImage"
                        anchors.fill: parent
                        anchors.margins: screen.m.CARD_PADDING
                        image: controller.qrImage
                        smoothScaling: false
                    }
                }
            }

            StatusLineCard {
                objectName: "statusText"
                width: parent.width
                status: controller.status
                font.pixelSize: screen.m.FONT_STATUS
                lineHeight: 1.2
            }

            PrimaryButton {
                id: refreshButton
                objectName: "refreshButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: controller.refreshShown
                width: controller.buttonWidth
                height: screen.m.BUTTON_HEIGHT
                text: "تحديث كود QR 🔄"
                scale: down ? 0.95 : 1.0
                Behavior on scale { NumberAnimation { duration: 80 } }
                onClicked: controller._on_refresh_qr_pressed()
            }

            PrimaryButton {
                id: pairingButton
                objectName: "pairingButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: controller.pairingButtonShown
                width: controller.buttonWidth
                height: screen.m.BUTTON_HEIGHT
                outlined: true
                text: "الربط برقم الهاتف بدلاً من ذلك 📱"
                scale: down ? 0.95 : 1.0
                Behavior on scale { NumberAnimation { duration: 80 } }
                onClicked: controller._show_pairing_code_dialog()
            }
        }
    }

    // The dialog exists only while open, so each opening starts afresh.
    Item {
        anchors.fill: parent

        Repeater {
            model: controller.pairingDialogOpen ? 1 : 0
            delegate: PairingCodeDialog {
                controller: screen.controller
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens

Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property var m: controller.metrics

    color: Theme.background

    LinkingController {
        id: controller
        objectName: "linkingController"
        api: ApiManager
        transition: SceneTransition
        platform: AppPlatform
        clock: AppClock
        pause: AppPause
        viewSize: Qt.size(screen.width, screen.height)
        contentHeight: column.implicitHeight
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

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Kavora/Shell/assets/app_logo.png"
                    width: screen.m.LOGO_SIZE
                    height: width
                    sourceSize: Qt.size(width * 2, height * 2)
                    fillMode: Image.PreserveAspectFit
                }
                Text {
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
                spacing: screen.m.SEPARATION_SM / 2

                Text {
                    width: parent.width
                    text: "لربط حسابك، اتبع الخطوات التالية:"
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignRight
                    font.family: Theme.headingFont
                    font.pixelSize: screen.m.FONT_HEADING
                }
                Repeater {
                    model: [
                        "1. افتح تطبيق واتساب على هاتفك.",
                        "2. اضغط على القائمة (⋮) في أعلى الشاشة.",
                        "3. اختر \"الأجهزة المرتبطة\".",
                        "4. اضغط على \"ربط جهاز\".",
                        "5. وجّه كاميرا هاتفك نحو الكود الظاهر في الأسفل."
                    ]
                    delegate: Text {
                        required property string modelData
                        width: instructions.width
                        text: modelData
                        color: Theme.mutedText
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignRight
                        font.family: Theme.bodyFont
                        font.pixelSize: screen.m.FONT_BODY
                        lineHeight: 1.15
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

                Rectangle {
                    anchors.fill: qrCard
                    anchors.topMargin: screen.m.SHADOW_MD / 2
                    anchors.leftMargin: -screen.m.SHADOW_MD / 2
                    anchors.rightMargin: -screen.m.SHADOW_MD / 2
                    anchors.bottomMargin: -screen.m.SHADOW_MD
                    radius: qrCard.radius + screen.m.SHADOW_MD / 2
                    color: Theme.shadow
                }
                Rectangle {
                    id: qrCard
                    objectName: "qrCard"
                    width: controller.qrSide + 2 * screen.m.CARD_PADDING
                    height: width
                    radius: screen.m.CORNER_RADIUS_LG
                    color: "white"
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

            Text {
                objectName: "statusText"
                width: parent.width
                text: controller.statusText
                color: controller.statusColor
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.bodyFont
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
                radius: screen.m.CORNER_RADIUS_MD
                fontSize: screen.m.FONT_BUTTON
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
                radius: screen.m.CORNER_RADIUS_MD
                fontSize: screen.m.FONT_BUTTON
                outlined: true
                text: "الربط برقم الهاتف بدلاً من ذلك 📱"
                scale: down ? 0.95 : 1.0
                Behavior on scale { NumberAnimation { duration: 80 } }
                onClicked: controller._show_pairing_code_dialog()
            }
        }
    }

    Loader {
        objectName: "pairingDialogLoader"
        anchors.fill: parent
        active: controller.pairingDialogOpen
        sourceComponent: PairingCodeDialog {
            controller: controller
        }
    }
}

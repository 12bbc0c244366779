pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Dashboard

// One of the store's logo pictures, with the upload button over it: a tap on the logo
// starts a pick. It fills its host's frame; in a round frame the picture is cut to the circle.
Item {
    id: card

    required property StoreLogoController controller
    required property DashboardMetrics metrics
    property bool round: false
    property string buttonName: "btn_upload_logo"

    implicitWidth: metrics.LOGO_SIZE
    implicitHeight: implicitWidth

    ImageView {
        objectName: card.buttonName + "_picture"
        anchors.fill: parent
        circular: card.round
        image: card.controller.logo_image
        visible: card.controller.has_logo
        opacity: card.controller.upload_enabled ? 1 : 0.55
        Accessible.role: Accessible.Graphic
        Accessible.name: "شعار المتجر"
    }

    BusyIndicator {
        anchors.centerIn: parent
        width: parent.width * 0.5
        height: width
        running: !card.controller.upload_enabled && !AppServices.pause.paused
        visible: running
    }

    Button {
        id: uploadButton
        objectName: card.buttonName
        anchors.fill: parent
        flat: true
        enabled: card.controller.upload_enabled
        text: card.controller.upload_button_text
        font.pixelSize: card.metrics.FONT_ICON
        Accessible.name: card.controller.upload_tooltip
        Accessible.onPressAction: if (uploadButton.enabled) uploadButton.clicked()
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.text: card.controller.upload_tooltip
        ToolTip.delay: 500
        background: Rectangle {
            radius: card.round ? width / 2 : card.metrics.CORNER_RADIUS
            color: uploadButton.down ? Theme.pressOverlay : "transparent"
        }
        onClicked: card.controller._on_btn_upload_logo_pressed()
    }
}

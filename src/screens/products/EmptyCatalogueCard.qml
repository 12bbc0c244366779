pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Products

// What an empty catalogue shows: one card, with the way to the add form.
SurfaceCard {
    id: card

    required property ProductsController controller
    readonly property ProductsMetrics m: controller.metrics

    height: column.implicitHeight + 2 * m.DIALOG_MARGIN
    radius: m.CORNER_RADIUS_LG
    border.width: m.BORDER

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: card.m.DIALOG_MARGIN
        spacing: card.m.SEPARATION

        AppText {
            width: parent.width
            text: card.controller.emptyIcon
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: card.m.FONT_EMPTY_ICON
            Accessible.ignored: true
        }
        AppText {
            objectName: "emptyStateTitle"
            width: parent.width
            text: card.controller.emptyTitle
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.headingFont
            font.bold: true
            font.pixelSize: card.m.FONT_EMPTY_TITLE
        }
        AppText {
            objectName: "emptyStateText"
            width: parent.width
            text: card.controller.emptyText
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.2
            font.pixelSize: card.m.FONT_BODY
        }
        PrimaryButton {
            objectName: "addProductButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.controller.emptyButtonWidth
            height: card.m.BUTTON_HEIGHT
            fillColor: Theme.primary
            text: card.controller.emptyButtonText
            onClicked: card.controller._on_add_product_action()
        }
    }
}

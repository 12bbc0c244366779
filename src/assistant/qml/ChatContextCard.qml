pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Assistant

// What the conversation is about: the product being discussed, and the quick suggestions with
// their title and the toggle that hides or shows them.
Column {
    id: area

    required property AssistantMetrics m
    readonly property var product: MovariAiChat.product_preview
    readonly property bool hasProduct: product.product_name !== undefined

    padding: m.PADDING
    spacing: m.PADDING

    Rectangle {
        id: preview
        objectName: "productPreview"
        visible: area.hasProduct
        width: area.width - 2 * area.m.PADDING
        height: Math.max(previewTexts.implicitHeight, previewPicture.visible ? previewPicture.height : 0) + 2 * area.m.PADDING
        radius: area.m.CORNER_RADIUS
        color: Theme.surface
        border.color: Theme.assistantAccent

        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 4
            radius: 2
            color: Theme.assistantAccent
            Accessible.ignored: true
        }

        PictureCard {
            id: previewPicture
            anchors.left: parent.left
            anchors.leftMargin: area.m.MARGIN
            anchors.verticalCenter: parent.verticalCenter
            visible: area.hasProduct && area.product.image_url !== ""
            side: area.m.PREVIEW_PICTURE
            url: area.hasProduct ? area.product.image_url : ""
        }

        Column {
            id: previewTexts
            anchors.left: previewPicture.visible ? previewPicture.right : parent.left
            anchors.right: leaveButton.left
            anchors.margins: area.m.MARGIN
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                text: area.hasProduct ? LabelText.shown(area.product.product_name) : ""
                color: Theme.assistantAccent
                font.bold: true
                font.pixelSize: area.m.FONT_BUBBLE
                wrapMode: Text.Wrap
            }
            AppText {
                width: parent.width
                visible: text !== ""
                text: area.hasProduct ? LabelText.shown(area.product.price) : ""
                color: Theme.mutedText
                font.pixelSize: area.m.FONT_SMALL
            }
        }

        PrimaryButton {
            id: leaveButton
            objectName: "leaveProductButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: area.m.PREVIEW_CLOSE
            height: area.m.PREVIEW_CLOSE
            radius: height / 2
            focusPolicy: Qt.NoFocus
            fillColor: Theme.surface
            textColor: Theme.assistantControlText
            text: "✕"
            Accessible.name: "ترك محادثة المنتج"
            onClicked: MovariAiChat.leave_product_conversation()
        }
    }

    Item {
        visible: MovariAiChat.chips.length > 0
        width: area.width - 2 * area.m.PADDING
        height: toggle.height

        AppText {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "اقتراحات سريعة"
            font.pixelSize: area.m.FONT_SMALL
            color: Theme.mutedText
        }

        PrimaryButton {
            id: toggle
            objectName: "chipsToggle"
            anchors.right: parent.right
            height: area.m.ROUND_BUTTON_SIZE * 0.7
            outlined: true
            focusPolicy: Qt.NoFocus
            fontSize: area.m.FONT_SMALL
            text: MovariAiChat.chips_toggle_text
            ToolTip.visible: hovered
            ToolTip.text: MovariAiChat.chips_toggle_tip
            onClicked: MovariAiChat.toggle_chips()
        }
    }

    ListView {
        id: chipRow
        objectName: "chipRow"
        visible: MovariAiChat.chips.length > 0 && !MovariAiChat.chips_collapsed
        width: area.width - 2 * area.m.PADDING
        height: area.m.ROUND_BUTTON_SIZE
        orientation: ListView.Horizontal
        spacing: area.m.PADDING
        clip: true
        model: MovariAiChat.chips
        delegate: PrimaryButton {
            id: chip
            required property string modelData
            required property int index
            objectName: "chip_" + index
            height: chipRow.height
            radius: height / 2
            focusPolicy: Qt.NoFocus
            fillColor: Theme.assistantAccentSoft
            textColor: Theme.assistantAccent
            fontSize: area.m.FONT_SMALL
            text: modelData
            onClicked: MovariAiChat.press_chip(modelData)
        }
    }
}

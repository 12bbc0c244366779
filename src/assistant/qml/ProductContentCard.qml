pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// A product of a message: its name in blue, its price in grey and, when it has one, its picture.
Item {
    id: card

    required property AssistantMetrics m
    required property var product
    required property real maxWidth
    // In a carousel card the picture stands above the texts.
    property bool stacked: false

    readonly property bool hasPicture: product.image_url !== ""
    readonly property real pictureSide: stacked ? m.CAROUSEL_HEIGHT * 0.5 : m.PRODUCT_PICTURE
    readonly property real textWidth: stacked || !hasPicture ? maxWidth : maxWidth - pictureSide - m.PADDING

    width: stacked ? maxWidth : Math.min(maxWidth, texts.width + (hasPicture ? pictureSide + m.PADDING : 0))
    height: stacked ? picture.height * (hasPicture ? 1 : 0) + texts.height + m.PADDING : Math.max(texts.height, hasPicture ? pictureSide : 0)

    PictureCard {
        id: picture
        visible: card.hasPicture
        side: card.pictureSide
        url: card.product.image_url
        anchors.left: card.stacked ? undefined : parent.left
        anchors.horizontalCenter: card.stacked ? parent.horizontalCenter : undefined
    }

    Column {
        id: texts
        width: Math.min(card.textWidth, Math.max(name.implicitWidth, price.implicitWidth))
        x: card.stacked || !card.hasPicture ? 0 : card.pictureSide + card.m.PADDING
        y: card.stacked && card.hasPicture ? picture.height + card.m.PADDING : 0
        spacing: card.m.PADDING / 2
        AppText {
            id: name
            width: parent.width
            text: LabelText.shown(card.product.product_name)
            wrapMode: Text.Wrap
            font.bold: true
            font.pixelSize: card.m.FONT_BUBBLE
            color: Theme.assistantAccent
        }
        AppText {
            id: price
            width: parent.width
            visible: text !== ""
            text: LabelText.shown(card.product.price)
            wrapMode: Text.Wrap
            font.pixelSize: card.m.FONT_SMALL
            color: Theme.mutedText
        }
    }
}

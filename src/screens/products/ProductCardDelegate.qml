pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Products

// One product card: title, price and details line, the picture box (not for networks) and the
// actions. A tap brings it forward; its picture is fetched by the card and dropped with it.
Item {
    id: card

    required property int index
    required property bool isCard
    required property string title
    required property string price
    required property string details
    required property string imageUrl
    required property bool canDelete
    required property ProductsController controller
    readonly property ProductsMetrics m: controller.metrics
    readonly property bool focused: controller.focusedRow === card.index
    readonly property bool networks: controller.isNetworks

    objectName: "productCard" + index
    visible: isCard
    height: isCard ? body.height : 0
    // The focused card is drawn above its neighbours.
    z: focused ? 1 : 0
    opacity: controller.leavingRow === card.index ? 0 : 1

    Behavior on opacity {
        NumberAnimation { duration: 200; paused: running && AppServices.pause.paused }
    }

    Item {
        id: body
        objectName: "cardBody"

        x: card.m.MARGIN
        width: card.width - 2 * card.m.MARGIN
        height: content.implicitHeight + 2 * card.m.CARD_PADDING
        // The focused card grows at most into its side margins, so it stays inside the window.
        scale: card.focused ? Math.min(1.06, card.width / width) : 1.0

        property real shadowOpacity: card.focused ? 0.18 : 0.04
        property real shadowSize: card.focused ? card.m.SHADOW_LG : card.m.SHADOW_MD

        Behavior on scale {
            NumberAnimation { duration: card.focused ? 250 : 200; easing.type: Easing.OutCubic; paused: running && AppServices.pause.paused }
        }
        Behavior on shadowOpacity {
            NumberAnimation { duration: card.focused ? 250 : 200; easing.type: Easing.OutCubic; paused: running && AppServices.pause.paused }
        }
        Behavior on shadowSize {
            NumberAnimation { duration: card.focused ? 250 : 200; easing.type: Easing.OutCubic; paused: running && AppServices.pause.paused }
        }

        // The shadow: a wide faint layer and a tighter darker one, both below the card.
        Rectangle {
            anchors.fill: background
            anchors.margins: -body.shadowSize / 2
            anchors.topMargin: -body.shadowSize / 4
            anchors.bottomMargin: -body.shadowSize
            radius: background.radius + body.shadowSize / 2
            color: Qt.rgba(Theme.cardShadow.r, Theme.cardShadow.g, Theme.cardShadow.b, body.shadowOpacity / 2)
        }
        Rectangle {
            anchors.fill: background
            anchors.margins: -body.shadowSize / 4
            anchors.bottomMargin: -body.shadowSize / 2
            radius: background.radius + body.shadowSize / 4
            color: Qt.rgba(Theme.cardShadow.r, Theme.cardShadow.g, Theme.cardShadow.b, body.shadowOpacity / 2)
        }
        Rectangle {
            id: background
            anchors.fill: parent
            radius: card.m.CORNER_RADIUS_LG
            color: Theme.surface
            border.color: card.focused ? Theme.primary : Theme.border
            border.width: card.m.BORDER
        }

        // The tap that focuses the card; the actions above it take their own presses.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            Accessible.ignored: true
            onPressed: mouse => {
                const point = mapToItem(null, mouse.x, mouse.y);
                card.controller.pressCard(card.index, point.x, point.y);
            }
            onReleased: mouse => {
                const point = mapToItem(null, mouse.x, mouse.y);
                card.controller.releaseCard(card.index, point.x, point.y);
            }
        }

        Column {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: card.m.CARD_PADDING
            spacing: card.m.SEPARATION

            Row {
                id: topRow
                width: parent.width
                spacing: card.m.SEPARATION

                Rectangle {
                    id: pictureBox
                    objectName: "pictureBox"
                    visible: !card.networks
                    width: card.m.IMAGE_BOX
                    height: card.m.IMAGE_BOX
                    radius: card.m.CORNER_RADIUS
                    color: Theme.imagePlaceholder
                    clip: true
                    // The picture, once it shows, is read with the product it belongs to.
                    Accessible.role: Accessible.Graphic
                    Accessible.name: LabelText.spoken("صورة " + card.title)
                    Accessible.ignored: !picture.loaded

                    ProductPicture {
                        id: picture
                        downloads: card.networks ? null : card.controller.services.downloads
                        url: card.imageUrl
                        side: Math.ceil(pictureBox.width * Screen.devicePixelRatio)
                    }
                    ImageView {
                        objectName: "productPicture"
                        anchors.fill: parent
                        visible: picture.loaded
                        image: picture.image
                    }
                }

                Column {
                    width: parent.width - (pictureBox.visible ? pictureBox.width + topRow.spacing : 0)
                    spacing: card.m.CARD_SPACING

                    AppText {
                        objectName: "productTitle"
                        width: parent.width
                        text: card.title
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        font.family: Theme.headingFont
                        font.bold: true
                        font.pixelSize: card.m.FONT_TITLE
                    }
                    AppText {
                        objectName: "productPrice"
                        width: parent.width
                        text: card.price
                        color: Theme.success
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        font.bold: true
                        font.pixelSize: card.m.FONT_PRICE
                    }
                    AppText {
                        objectName: "productDetails"
                        width: parent.width
                        visible: card.details.length > 0
                        text: card.details
                        color: Theme.mutedText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        lineHeight: 1.15
                        font.pixelSize: card.m.FONT_DETAILS
                    }
                }
            }

            // The actions sit at the end side of the card.
            Row {
                anchors.right: parent.right
                spacing: card.m.CARD_SPACING
                visible: card.canDelete || !card.networks

                PrimaryButton {
                    objectName: "assistantButton" + card.index
                    visible: !card.networks
                    height: card.m.ACTION_HEIGHT
                    leftPadding: card.m.px(12)
                    rightPadding: card.m.px(12)
                    fillColor: Theme.primary
                    text: card.controller.assistantText
                    actsOn: card.title
                    onClicked: card.controller.askAssistant(card.index)
                }
                PrimaryButton {
                    objectName: "deleteButton" + card.index
                    visible: card.canDelete
                    height: card.m.ACTION_HEIGHT
                    leftPadding: card.m.px(12)
                    rightPadding: card.m.px(12)
                    fillColor: Theme.error
                    text: card.controller.deleteText
                    actsOn: card.title
                    onClicked: card.controller.askDelete(card.index)
                }
            }
        }
    }
}

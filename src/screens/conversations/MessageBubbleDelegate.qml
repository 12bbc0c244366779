pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Conversations

// One message: the customer's at the start of the row, the AI employee's and the merchant's at
// its end, with the sender, the picture, the text and the time.
Item {
    id: row

    required property int index
    required property string senderLine
    // A palette role (AppPalette.Role).
    required property int fill
    required property bool lightText
    required property bool atEnd
    required property string richText
    required property string plainText
    required property string imageUrl
    required property string time
    required property ConversationViewerController controller
    required property ConversationViewerMetrics m

    readonly property color textColor: row.lightText ? Theme.textOnPrimary : Theme.text
    readonly property real padding: row.m.BUBBLE_PADDING
    readonly property real textWidth: Math.min(row.controller.bubbleTextWidth, row.width - 2 * row.padding)

    objectName: "bubble" + row.index
    height: bubble.height

    Rectangle {
        id: bubble
        anchors.left: row.atEnd ? undefined : parent.left
        anchors.right: row.atEnd ? parent.right : undefined
        width: Math.max(sender.implicitWidth, picture.visible ? picture.width : 0,
            body.visible ? body.width : 0, stamp.width) + 2 * row.padding
        height: content.implicitHeight + 2 * row.padding
        radius: row.m.CORNER_RADIUS
        color: Theme.colorOf(row.fill)
        border.color: row.lightText ? "transparent" : Theme.border
        border.width: 1

        Column {
            id: content
            x: row.padding
            y: row.padding
            width: parent.width - 2 * row.padding
            spacing: 4

            AppText {
                id: sender
                text: row.senderLine
                color: row.textColor
                opacity: 0.85
                font.pixelSize: row.m.FONT_SMALL
                font.bold: true
            }
            PressArea {
                id: picture
                objectName: "bubblePicture" + row.index
                visible: row.imageUrl.length > 0
                width: row.controller.pictureBox.width
                height: visible ? row.controller.pictureBox.height : 0
                focusPolicy: Qt.NoFocus
                text: "صورة من المحادثة"
                onClicked: row.controller.openPicture(row.imageUrl)

                background: Rectangle {
                    radius: row.m.CORNER_RADIUS / 2
                    color: Theme.bubblePicturePlaceholder
                    border.color: Theme.border
                }

                ConversationPictureView {
                    id: view
                    anchors.fill: parent
                    pictures: row.controller.pictures
                    address: picture.visible ? row.imageUrl : ""
                    Accessible.ignored: true
                }
            }
            AppText {
                id: body
                visible: row.plainText.length > 0
                width: Math.min(implicitWidth, row.textWidth)
                textFormat: Text.RichText
                text: row.richText
                Accessible.name: LabelText.spoken(row.plainText)
                color: row.textColor
                font.pixelSize: row.m.FONT_BODY
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
            AppText {
                id: stamp
                visible: row.time.length > 0
                // A time that does not read is shown as it came, as long as it came.
                width: Math.min(implicitWidth, row.textWidth)
                wrapMode: Text.Wrap
                text: row.time
                color: row.textColor
                opacity: 0.7
                font.pixelSize: row.m.FONT_SMALL
            }
        }
    }
}

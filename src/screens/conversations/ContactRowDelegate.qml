pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Conversations

// One customer: the avatar, the number in the list, the id, the last message and its time.
// A tap opens the conversation; a drag scrolls the list.
PressArea {
    id: row

    required property int index
    required property string customerId
    required property string shownId
    required property string title
    required property string preview
    required property string time
    // The customer wrote since the merchant's last visit.
    required property bool isNew
    required property string readerName
    required property ConversationViewerController controller
    required property ConversationViewerMetrics m

    objectName: "contactRow" + row.index
    height: texts.implicitHeight + 2 * row.m.CARD_PADDING
    Accessible.name: row.readerName
    onClicked: row.controller._open_customer_messages(row.customerId)

    background: Rectangle {
        radius: row.m.CORNER_RADIUS
        color: row.down ? Theme.background : Theme.surface
        border.color: Theme.border
        border.width: 1
    }

    Item {
        anchors.fill: parent

        Rectangle {
            id: avatar
            anchors.left: parent.left
            anchors.leftMargin: row.m.CARD_PADDING
            anchors.verticalCenter: parent.verticalCenter
            width: row.m.AVATAR_SIZE
            height: width
            radius: width / 2
            // The figure is drawn in the emoji's own colours: a light blue lets it show.
            color: Qt.lighter(Theme.primary, 1.75)
            border.color: Theme.primary
            border.width: 1
            Accessible.ignored: true

            AppText {
                anchors.centerIn: parent
                text: "👤"
                font.pixelSize: row.m.FONT_TITLE
                Accessible.ignored: true
            }
        }
        Column {
            id: texts
            anchors.left: avatar.right
            anchors.leftMargin: row.m.SEPARATION
            anchors.right: parent.right
            anchors.rightMargin: row.m.CARD_PADDING
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Row {
                width: parent.width
                spacing: row.m.SEPARATION

                AppText {
                    width: Math.min(implicitWidth, parent.width - (newMark.visible ? newMark.width + parent.spacing : 0))
                    Accessible.ignored: true
                    horizontalAlignment: Text.AlignLeft
                    text: row.title
                    font.pixelSize: row.m.FONT_BODY
                    font.bold: true
                    elide: Text.ElideRight
                }
                NewMark {
                    id: newMark
                    objectName: "contactNew" + row.index
                    visible: row.isNew
                    Accessible.ignored: true
                    fontSize: row.m.FONT_SMALL
                }
            }
            AppText {
                width: parent.width
                Accessible.ignored: true
                horizontalAlignment: Text.AlignLeft
                text: row.shownId
                color: Theme.mutedText
                font.pixelSize: row.m.FONT_SMALL
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                Accessible.ignored: true
                horizontalAlignment: Text.AlignLeft
                visible: row.preview.length > 0
                text: row.preview
                font.pixelSize: row.m.FONT_SMALL
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                Accessible.ignored: true
                horizontalAlignment: Text.AlignLeft
                visible: row.time.length > 0
                text: row.time
                color: Theme.mutedText
                font.pixelSize: row.m.FONT_SMALL
                elide: Text.ElideRight
            }
        }
    }
}

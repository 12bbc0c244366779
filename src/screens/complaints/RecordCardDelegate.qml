pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Complaints

// One order or complaint: a white card with an accent bar in the colour of its kind on its
// leading edge, and the record's lines. The phone and the card or device number copy with a tap;
// a phone that reads as a number also opens the customer's WhatsApp chat.
SurfaceCard {
    id: card

    required property ComplaintsController controller
    required property ComplaintsMetrics m
    required property int index
    required property string typeLine
    required property string dateLine
    required property string nameLine
    required property string phoneButton
    required property string addressLine
    required property string cardButton
    required property string summary
    required property bool isComplaint
    required property bool canChat
    required property string chatSubject
    // A palette role (AppPalette.Role).
    required property int accent
    readonly property color accentColor: Theme.colorOf(card.accent)
    required property bool isNew

    // The buttons that confirm a copy now, by key.
    readonly property var confirmedKeys: card.controller.copies.confirmed
    // Drawn only near the list's view: the cards of a long log below the screen keep their place
    // and their items, and are drawn once the merchant scrolls toward them.
    property bool drawn: true

    objectName: "recordCard" + card.index
    implicitHeight: lines.implicitHeight + 2 * card.m.CARD_PADDING
    radius: card.m.CORNER_RADIUS
    border.width: card.m.BORDER
    clip: true
    opacity: card.drawn ? 1 : 0

    // Mirrored with the page, so the bar lies on the right, where an Arabic line starts.
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: card.m.ACCENT_WIDTH
        color: card.accentColor
    }

    // A label and its value on a button that copies the value and confirms in its place.
    component CopyRow: RowLayout {
        id: row

        property string label
        property string buttonName
        property bool confirmed: false
        property string value
        property string confirmation

        signal copyRequested()

        Layout.fillWidth: true
        visible: row.value.length > 0
        spacing: card.m.CARD_SPACING

        AppText {
            text: row.label
            font.pixelSize: card.m.FONT_BODY
        }
        CopyButton {
            objectName: row.buttonName
            Layout.preferredHeight: card.m.COPY_BUTTON_HEIGHT
            Layout.maximumWidth: card.width * 0.6
            value: row.value
            confirmation: row.confirmation
            confirmed: row.confirmed
            radius: card.m.COPY_RADIUS
            fillColor: Theme.tonal
            onClicked: row.copyRequested()
        }
        Item { Layout.fillWidth: true }
    }

    ColumnLayout {
        id: lines
        anchors.fill: parent
        anchors.margins: card.m.CARD_PADDING
        anchors.leftMargin: card.m.CARD_PADDING + card.m.ACCENT_WIDTH
        spacing: card.m.CARD_SPACING

        RowLayout {
            Layout.fillWidth: true
            spacing: card.m.CARD_SPACING

            AppText {
                objectName: "recordType" + card.index
                Layout.fillWidth: true
                text: card.typeLine
                color: card.accentColor
                font.pixelSize: card.m.FONT_TYPE
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
            NewMark {
                objectName: "recordNew" + card.index
                visible: card.isNew
                fontSize: card.m.FONT_SMALL
            }
        }
        AppText {
            objectName: "recordDate" + card.index
            Layout.fillWidth: true
            text: card.dateLine
            color: Theme.mutedText
            font.pixelSize: card.m.FONT_SMALL
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
        }
        AppText {
            Layout.fillWidth: true
            text: card.nameLine
            font.pixelSize: card.m.FONT_BODY
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
        }
        CopyRow {
            label: "📞 الهاتف:"
            buttonName: "copyPhone" + card.index
            value: card.phoneButton
            confirmation: card.controller.phoneCopiedText
            confirmed: card.confirmedKeys.indexOf(card.controller.phoneKey(card.index)) >= 0
            onCopyRequested: card.controller.copyPhone(card.index)
        }
        PrimaryButton {
            objectName: "openChat" + card.index
            Layout.preferredHeight: card.m.COPY_BUTTON_HEIGHT
            Layout.maximumWidth: card.width * 0.8
            visible: card.canChat
            text: "💬 مراسلة العميل على واتساب"
            actsOn: card.chatSubject
            fillColor: Theme.whatsapp
            radius: card.m.COPY_RADIUS
            fontSize: card.m.FONT_SMALL
            onClicked: card.controller.openCustomerChat(card.index)
        }
        AppText {
            Layout.fillWidth: true
            text: card.addressLine
            font.pixelSize: card.m.FONT_BODY
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
        }
        CopyRow {
            label: "💳 الكرت/الجهاز:"
            buttonName: "copyCard" + card.index
            value: card.cardButton
            confirmation: card.controller.cardCopiedText
            confirmed: card.confirmedKeys.indexOf(card.controller.cardKey(card.index)) >= 0
            onCopyRequested: card.controller.copyCardOrDevice(card.index)
        }
        AppText {
            Layout.fillWidth: true
            Layout.topMargin: card.m.CARD_SPACING
            text: "💬 ملخص تفاصيل المحادثة الآلية:"
            color: Theme.mutedText
            font.pixelSize: card.m.FONT_SMALL
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
        }
        AppText {
            objectName: "recordSummary" + card.index
            Layout.fillWidth: true
            text: card.summary
            font.pixelSize: card.m.FONT_BODY
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            lineHeight: 1.15
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Complaints

// One order or complaint: a white card with an accent bar in the colour of its kind on its
// leading edge, and the record's lines. The phone and the card or device number copy with a tap.
Rectangle {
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
    required property bool isNew
    required property color accent

    // The buttons that confirm a copy now, by key.
    readonly property var confirmedKeys: card.controller.copies.confirmed

    objectName: "recordCard" + card.index
    implicitHeight: lines.implicitHeight + 2 * card.m.CARD_PADDING
    radius: card.m.CORNER_RADIUS
    color: Theme.surface
    border.color: Theme.border
    border.width: card.m.BORDER
    clip: true

    // Mirrored with the page, so the bar lies on the right, where an Arabic line starts.
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: card.m.ACCENT_WIDTH
        color: card.accent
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
        AbstractButton {
            id: copy

            objectName: row.buttonName
            Layout.preferredHeight: card.m.COPY_BUTTON_HEIGHT
            Layout.maximumWidth: card.width * 0.6
            text: row.confirmed ? row.confirmation : row.value
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: copy.text
            Accessible.onPressAction: if (copy.enabled) copy.clicked()
            onClicked: row.copyRequested()

            contentItem: AppText {
                Accessible.ignored: true
                text: copy.text
                color: row.confirmed ? Theme.success : Theme.primary
                font.pixelSize: card.m.FONT_BODY
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            background: Rectangle {
                radius: card.m.COPY_RADIUS
                color: copy.down ? Theme.tonalPressed : Theme.tonal
                border.color: row.confirmed ? Theme.success : Theme.tonalBorder
                border.width: card.m.BORDER
            }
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
                color: card.accent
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

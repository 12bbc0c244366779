pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Complaints

// The list's first entry: the store's logo beside its name and what the list holds.
SurfaceCard {
    id: card

    required property ComplaintsController controller
    required property ComplaintsMetrics m

    objectName: "headerCard"
    implicitHeight: row.implicitHeight + 2 * card.m.CARD_PADDING
    radius: card.m.CORNER_RADIUS
    border.width: card.m.BORDER

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: card.m.CARD_PADDING
        spacing: card.m.CARD_PADDING

        ImageView {
            objectName: "headerLogo"
            Layout.preferredWidth: card.m.LOGO_SIZE
            Layout.preferredHeight: card.m.LOGO_SIZE
            Layout.alignment: Qt.AlignVCenter
            image: card.controller.logo
            Accessible.ignored: true
        }

        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: card.m.CARD_SPACING

            AppText {
                objectName: "headerStoreName"
                width: parent.width
                text: card.controller.storeName
                font.pixelSize: card.m.FONT_TITLE
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
            AppText {
                objectName: "headerSubtitle"
                width: parent.width
                text: "📋 سجل الطلبات والشكاوى الواردة"
                color: Theme.primary
                font.pixelSize: card.m.FONT_SUBTITLE
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
            }
        }
    }
}

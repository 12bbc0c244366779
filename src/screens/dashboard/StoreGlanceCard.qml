pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Dashboard

// The store at a glance, under the employee switch: four figures side by side, and the warning
// with its recharge button while the balance runs low or the package is about to end.
Rectangle {
    id: card

    required property DashboardController controller
    readonly property DashboardMetrics m: controller.metrics
    readonly property StoreAtAGlance glance: controller.glance

    objectName: "storeGlance"
    visible: card.glance.loaded
    implicitHeight: visible ? content.implicitHeight + 2 * m.CARD_PADDING : 0
    radius: m.CORNER_RADIUS_LG
    color: Theme.surface
    border.color: Theme.border
    border.width: m.BORDER

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: card.m.CARD_PADDING
        spacing: card.m.CARD_SPACING

        RowLayout {
            Layout.fillWidth: true
            spacing: card.m.CARD_SPACING

            Repeater {
                model: card.glance.tiles

                delegate: Column {
                    id: tile

                    required property var modelData
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop

                    AppText {
                        objectName: "glanceValue" + tile.index
                        width: parent.width
                        text: tile.modelData.value
                        color: Theme.primary
                        font.family: Theme.headingFont
                        font.bold: true
                        font.pixelSize: card.m.FONT_SECTION
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.name: tile.modelData.spoken
                    }
                    AppText {
                        objectName: "glanceLabel" + tile.index
                        width: parent.width
                        text: tile.modelData.label
                        color: Theme.mutedText
                        font.pixelSize: card.m.FONT_SMALL
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        // The figure above already reads its label.
                        Accessible.ignored: true
                    }
                }
            }
        }

        RowLayout {
            objectName: "glanceWarning"
            Layout.fillWidth: true
            visible: card.glance.warningShown
            spacing: card.m.CARD_SPACING

            AppText {
                objectName: "glanceWarningText"
                Layout.fillWidth: true
                text: card.glance.warningText
                color: Theme.text
                font.pixelSize: card.m.FONT_SMALL
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            PrimaryButton {
                objectName: "glanceRecharge"
                Layout.preferredHeight: card.m.BUTTON_HEIGHT * 0.8
                text: card.glance.rechargeLabel
                Accessible.name: card.glance.rechargeName
                radius: card.m.CORNER_RADIUS
                fontSize: card.m.FONT_BUTTON
                onClicked: card.controller.openDestination("recharge")
            }
        }
    }
}

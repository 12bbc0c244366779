pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Recharge

// One receiving detail of the chosen network: what it is, and its value on a button that copies it.
Column {
    id: row

    required property RechargeController controller
    required property RechargeMetrics m
    required property int index
    required property string label
    required property string buttonText

    // The buttons that confirm a copy now, by key.
    readonly property var confirmedKeys: row.controller.copies.confirmed
    readonly property bool confirmed: row.confirmedKeys.indexOf(row.controller.detailKey(row.index)) >= 0

    spacing: row.m.CARD_SPACING / 2

    AppText {
        objectName: "paymentDetailLabel" + row.index
        width: row.width
        text: row.label
        font.pixelSize: row.m.FONT_SMALL
        font.bold: true
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
    }

    CopyButton {
        objectName: "copyDetail" + row.index
        width: row.width
        height: row.m.COPY_BUTTON_HEIGHT
        value: row.buttonText
        confirmation: row.controller.copiedText
        confirmed: row.confirmed
        onClicked: row.controller.copyPaymentDetail(row.index)
    }
}

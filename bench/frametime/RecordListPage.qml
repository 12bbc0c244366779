pragma ComponentBehavior: Bound
import QtQuick

// A list of the record-list shape: a card per record with its title, price, details and date.
Rectangle {
    id: page

    required property QtObject records

    color: "#f1f5f9"

    ListView {
        objectName: "recordList"
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10
        model: page.records
        LayoutMirroring.enabled: true

        delegate: Rectangle {
            id: card

            required property string title
            required property string price
            required property string details
            required property string date

            width: ListView.view.width
            height: 132
            radius: 14
            color: "white"
            border.color: "#e2e8f0"

            Rectangle {
                id: picture
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                width: 72
                height: 72
                radius: 10
                color: "#cbd5e1"
            }
            Column {
                anchors.left: parent.left
                anchors.right: picture.left
                anchors.top: parent.top
                anchors.margins: 12
                spacing: 4
                Text { width: parent.width; text: card.title; font.pixelSize: 17; font.bold: true; elide: Text.ElideRight; horizontalAlignment: Text.AlignRight }
                Text { width: parent.width; text: card.price; font.pixelSize: 15; color: "#047857"; horizontalAlignment: Text.AlignRight }
                Text { width: parent.width; text: card.details; font.pixelSize: 13; color: "#475569"; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; horizontalAlignment: Text.AlignRight }
                Text { width: parent.width; text: card.date; font.pixelSize: 12; color: "#94a3b8"; horizontalAlignment: Text.AlignRight }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// The mark on a card of what came in since the merchant's last visit.
Rectangle {
    id: mark

    property int fontSize: 12

    implicitWidth: label.implicitWidth + mark.fontSize
    implicitHeight: label.implicitHeight + mark.fontSize / 3
    radius: height / 2
    color: Theme.success

    AppText {
        id: label
        anchors.centerIn: parent
        text: "جديد"
        color: Theme.textOnPrimary
        font.pixelSize: mark.fontSize
        font.bold: true
    }
}

import QtQuick
import QtQuick.Controls

Window {
    width: 412
    height: 860
    visible: true

    Text {
        anchors.centerIn: parent
        text: "Kavora"
    }

    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        text: "OK"
    }
}

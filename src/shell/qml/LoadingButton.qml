pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// A button that shows only its turning ring while its request is out (its controller keeps a
// ButtonLoadingState for the label). It takes no press while loading, and a screen reader
// hears what is going on instead of the blank label.
PrimaryButton {
    id: button

    property bool loading: false
    property string loadingName: "جاري التحميل"

    enabled: !button.loading
    Accessible.name: button.loading ? button.loadingName : LabelText.spoken(button.text)

    SpinnerCard {
        anchors.centerIn: parent
        width: button.font.pixelSize * 1.2
        height: width
        visible: button.loading
    }
}

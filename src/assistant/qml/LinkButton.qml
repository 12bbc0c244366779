import QtQuick
import Kavora.Shell
import Kavora.Assistant

// A flat button that hands an address of a message to the phone.
PrimaryButton {
    required property AssistantMetrics m

    height: m.ROUND_BUTTON_SIZE * 0.8
    outlined: true
    focusPolicy: Qt.NoFocus
    fontSize: m.FONT_SMALL
}

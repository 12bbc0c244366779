pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Login

// A status line: one centred text whose colour tells its kind.
Text {
    id: status

    required property int kind

    color: status.kind === LoginController.Progress ? Theme.primary
         : status.kind === LoginController.Success ? Theme.success
         : status.kind === LoginController.Error ? Theme.error
         : Theme.mutedText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    font.family: Theme.bodyFont
}

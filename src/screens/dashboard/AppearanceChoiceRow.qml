pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Dashboard

// The drawer's choice of appearance for the whole app on this device: light, dark, or as the
// system has it. Each option is read as a radio button that says whether it is the chosen one.
RowLayout {
    id: row

    required property DashboardMetrics metrics

    spacing: row.metrics.px(6)

    Repeater {
        model: [
            { "choice": "light", "label": "فاتح" },
            { "choice": "dark", "label": "داكن" },
            { "choice": "system", "label": "حسب النظام" }
        ]
        delegate: PrimaryButton {
            id: option

            required property var modelData
            readonly property bool chosen: AppServices.appearance.choice === option.modelData.choice

            objectName: "appearance_" + option.modelData.choice
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: row.metrics.BUTTON_HEIGHT * 0.8
            text: option.modelData.label
            actsOn: "المظهر"
            radius: row.metrics.CORNER_RADIUS
            fontSize: row.metrics.FONT_SMALL
            fillColor: option.chosen ? Theme.primary : Theme.secondaryButton
            textColor: option.chosen ? Theme.textOnPrimary : Theme.text
            Accessible.role: Accessible.RadioButton
            Accessible.checkable: true
            Accessible.checked: option.chosen
            onClicked: AppServices.appearance.choose(option.modelData.choice)
        }
    }
}

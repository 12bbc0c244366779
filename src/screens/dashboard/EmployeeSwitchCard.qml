pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Dashboard

// The AI employee switch: a light card with a blue stripe on its start edge.
Rectangle {
    id: card

    required property DashboardController controller
    readonly property DashboardMetrics m: controller.metrics
    readonly property EmployeeSwitch employee: controller.employee

    implicitHeight: Math.max(row.implicitHeight + 2 * m.MARGIN, m.BUTTON_HEIGHT * 1.6)
    radius: m.CORNER_RADIUS_LG
    color: Theme.tintedCard
    border.color: Theme.tintedCardBorder
    border.width: m.BORDER
    clip: true

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: card.m.STRIPE
        color: Theme.primary
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: card.m.MARGIN + card.m.STRIPE
        anchors.rightMargin: card.m.MARGIN
        spacing: card.m.SEPARATION

        Rectangle {
            Layout.preferredWidth: card.m.EMOJI_HOLDER
            Layout.preferredHeight: card.m.EMOJI_HOLDER
            radius: width / 2
            color: Theme.surface
            border.color: Theme.tintedCardBorder
            border.width: card.m.BORDER

            AppText {
                anchors.centerIn: parent
                text: "🤖"
                font.pixelSize: card.m.FONT_ICON
                Accessible.ignored: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: card.m.px(4)

            AppText {
                objectName: "employeeTitle"
                Layout.fillWidth: true
                text: card.employee.title
                // On a small phone the title takes two lines rather than run under the switch.
                wrapMode: Text.WordWrap
                color: Theme.text
                font.family: Theme.headingFont
                font.bold: true
                font.pixelSize: card.m.FONT_SECTION
                horizontalAlignment: Text.AlignLeft
                // The switch reads the title as its name: a screen reader meets one toggle.
                Accessible.ignored: true

                // A second way for a finger to flip the switch.
                MouseArea {
                    anchors.fill: parent
                    Accessible.ignored: true
                    acceptedButtons: Qt.LeftButton
                    onPressed: card.employee.flip()
                }
            }
            AppText {
                objectName: "employeeHint"
                Layout.fillWidth: true
                text: card.employee.hint
                color: Theme.mutedText
                wrapMode: Text.WordWrap
                font.family: Theme.bodyFont
                font.pixelSize: card.m.FONT_SMALL
                horizontalAlignment: Text.AlignLeft
            }
        }

        Switch {
            id: employeeSwitch
            objectName: "employeeSwitch"
            Layout.alignment: Qt.AlignVCenter
            checkable: false
            checked: card.employee.is_active
            enabled: card.employee.enabled
            focusPolicy: Qt.NoFocus
            padding: 0
            Accessible.name: card.employee.title
            // The controller holds the state, so the switch is not checkable for a finger; a
            // screen reader still hears a toggle and whether it is on.
            Accessible.checkable: true
            Accessible.checked: card.employee.is_active
            Accessible.onPressAction: if (employeeSwitch.enabled) employeeSwitch.clicked()
            // Qt would flip the switch itself; the controller decides whether it flips.
            Accessible.onToggleAction: if (employeeSwitch.enabled) employeeSwitch.clicked()
            onClicked: card.employee.flip()

            // Drawn at one and a half times the usual size, so it is easy to hit.
            indicator: Rectangle {
                implicitWidth: card.m.px(40 * 1.5)
                implicitHeight: card.m.px(22 * 1.5)
                radius: height / 2
                color: card.employee.tint
                border.color: card.employee.is_active ? "transparent" : Theme.employeeSwitchOffBorder
                border.width: card.m.BORDER
                opacity: employeeSwitch.enabled ? 1 : 0.6

                Rectangle {
                    readonly property real inset: card.m.px(3)
                    width: parent.height - 2 * inset
                    height: width
                    radius: width / 2
                    y: inset
                    // In a right-to-left layout "on" sits at the start, that is on the left.
                    x: employeeSwitch.checked !== employeeSwitch.mirrored ? parent.width - width - inset : inset
                    color: Theme.switchThumb
                    border.color: Theme.switchThumbBorder
                    border.width: 1

                    Behavior on x {
                        NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }
}

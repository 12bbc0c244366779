pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Profile

// One control of the store profile form, drawn by its kind: a field, a checkbox, the hint,
// the submit button or the status line.
Item {
    id: row

    required property int index
    required property string itemId
    required property int control
    required property string label
    required property bool digits
    required property bool shown
    required property bool editable
    required property bool checked
    required property string value
    required property bool sectionStart
    required property StoreProfileController controller
    required property StoreProfileMetrics metrics
    required property Flickable flickable

    readonly property int gap: row.sectionStart ? row.metrics.SECTION_GAP : 0

    objectName: row.itemId + "_row"
    visible: row.shown
    height: row.shown ? row.gap + content.height : 0

    Item {
        id: content
        y: row.gap
        width: row.width
        height: childrenRect.height

        // Once a field holds a value its placeholder is gone: the caption keeps saying what it is.
        AppText {
            id: caption
            visible: field.visible && field.length > 0
            width: parent.width
            // Its height is its text's: a height bound to its own implicit height loops as the text lays out.
            bottomPadding: row.metrics.SEPARATION / 2
            text: row.label
            color: Theme.mutedText
            font.pixelSize: row.metrics.FONT_HINT
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        FormField {
            id: field
            objectName: row.control === StoreProfileFormModel.TextField ? row.itemId : ""
            visible: row.control === StoreProfileFormModel.TextField
            y: caption.visible ? caption.height : 0
            width: parent.width
            height: visible ? row.metrics.FIELD_HEIGHT : 0
            text: row.value
            readOnly: !row.editable
            // A long right-to-left value scrolled to its end shows nothing; out of focus it shows its start.
            autoScroll: field.activeFocus
            focusBorderWidth: 2
            readOnlyFill: Theme.background
            // A field that cannot be edited keeps its text readable.
            color: Theme.text
            inputMethodHints: row.digits ? Qt.ImhDigitsOnly : Qt.ImhNone
            placeholderText: row.label
            Accessible.name: row.label

            onTextEdited: row.controller.setFieldText(row.index, field.text)
            onActiveFocusChanged: if (field.activeFocus) scroller.reveal()
            // The keyboard that rises under a focused field must not cover it.
            readonly property real keyboardHeight: AppServices.platform.keyboardHeight
            onKeyboardHeightChanged: if (field.activeFocus) scroller.reveal()

            ScrollIntoView {
                id: scroller
                flickable: row.flickable
                target: field
                margin: row.metrics.FIELD_HEIGHT
            }
        }

        CheckBox {
            id: box
            objectName: row.control === StoreProfileFormModel.CheckBox ? row.itemId : ""
            visible: row.control === StoreProfileFormModel.CheckBox
            width: parent.width
            height: visible ? Math.max(row.metrics.FIELD_HEIGHT, implicitHeight) : 0
            enabled: row.editable
            text: row.label
            font.family: Theme.bodyFont
            font.pixelSize: row.metrics.FONT_BODY
            Accessible.name: row.label
            Accessible.onPressAction: if (box.enabled) row.controller.setChecked(row.index, !row.checked)
            Accessible.onToggleAction: if (box.enabled) row.controller.setChecked(row.index, !row.checked)

            indicator: Rectangle {
                x: box.mirrored ? box.width - width - box.leftPadding : box.leftPadding
                y: (box.height - height) / 2
                width: row.metrics.CHECK_SIZE
                height: width
                radius: row.metrics.CORNER_RADIUS / 2
                color: box.checked ? Theme.primary : Theme.surface
                border.width: 2
                border.color: box.checked ? Theme.primary : Theme.border
                opacity: box.enabled ? 1 : 0.55

                AppText {
                    anchors.centerIn: parent
                    Accessible.ignored: true
                    visible: box.checked
                    text: "✓"
                    color: Theme.textOnPrimary
                    font.pixelSize: row.metrics.FONT_BODY
                }
            }
            contentItem: AppText {
                Accessible.ignored: true
                leftPadding: box.mirrored ? 0 : box.indicator.width + box.spacing
                rightPadding: box.mirrored ? box.indicator.width + box.spacing : 0
                text: box.text
                font: box.font
                color: Theme.text
                opacity: box.enabled ? 1 : 0.55
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }

            onToggled: row.controller.setChecked(row.index, box.checked)

            Binding {
                target: box
                property: "checked"
                value: row.checked
            }
        }

        AppText {
            objectName: row.control === StoreProfileFormModel.Hint ? row.itemId : ""
            visible: row.control === StoreProfileFormModel.Hint
            width: parent.width
            height: visible ? implicitHeight : 0
            text: row.label
            color: Theme.mutedText
            font.pixelSize: row.metrics.FONT_HINT
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.2
        }

        LoadingButton {
            objectName: row.control === StoreProfileFormModel.SubmitButton ? row.itemId : ""
            visible: row.control === StoreProfileFormModel.SubmitButton
            width: parent.width
            height: visible ? row.metrics.BUTTON_HEIGHT : 0
            text: row.controller.submitText
            loading: row.controller.locked
            loadingName: row.controller.busyText
            onClicked: row.controller._on_btn_submit_pressed()
        }

        StatusLineCard {
            objectName: row.control === StoreProfileFormModel.StatusLine ? row.itemId : ""
            visible: row.control === StoreProfileFormModel.StatusLine
            width: parent.width
            height: visible ? implicitHeight : 0
            status: row.controller.status
            flickable: row.flickable
            font.pixelSize: row.metrics.FONT_BODY
        }
    }
}

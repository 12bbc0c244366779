pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.AddProduct

// The add-product form: name and price, the picture row, the fields of the merchant's sector, the
// status line and the save button in one scrolling column, and the two dialogs of the save above
// it. It is written as for left to right and the root mirrors it, so "left" below is the leading
// edge: the right-hand side on the merchant's screen.
Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property AddProductMetrics m: controller.metrics
    KitMetrics.scale: screen.m
    // The free band kept above and below a focused input, in unscaled pixels.
    readonly property real keyboardScrollMargin: 16

    color: Theme.background

    AddProductController {
        id: controller
        objectName: "addProductController"
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
        onFocusReleaseRequested: focusSink.forceActiveFocus()
    }

    // Takes the focus when the form releases it, so the keyboard closes.
    Item {
        id: focusSink
    }

    function reveal(item: Item) {
        scroller.target = item;
        scroller.reveal();
    }

    // Name, price and the sector's single-line inputs: Enter moves along the focus chain.
    component FormLine: FormField {
        id: field

        required property string fieldId

        width: parent ? parent.width : 0
        height: screen.m.FIELD_HEIGHT
        focusBorderWidth: 2 * screen.m.BORDER

        onAccepted: controller._focus_next_field(field.fieldId)
        onActiveFocusChanged: {
            if (field.activeFocus) {
                controller.fieldFocused(field.fieldId);
                screen.reveal(field);
            } else {
                controller.fieldUnfocused(field.fieldId);
            }
        }

        Connections {
            target: controller
            function onFocusRequested(wanted: string) {
                if (wanted === field.fieldId && field.visible)
                    field.forceActiveFocus();
            }
        }
    }

    // One sector field as its kind draws it: a single-line or multi-line input, or a label above a dropdown.
    component SectorFieldRow: Column {
        id: row

        required property int index
        required property string fieldId
        required property int kind
        required property string placeholder
        required property var options
        required property string fieldText
        required property int optionIndex

        width: parent ? parent.width : 0
        spacing: screen.m.px(6)

        FormLine {
            objectName: visible ? "field_" + row.fieldId : ""
            visible: row.kind === SectorFieldModel.SingleLine
            fieldId: row.fieldId
            placeholderText: row.placeholder
            text: row.fieldText
            onTextEdited: controller.setFieldText(row.index, text)
        }

        Rectangle {
            id: areaFrame

            objectName: "frame_" + row.fieldId
            visible: row.kind === SectorFieldModel.MultiLine
            width: parent.width
            height: controller.multiLineHeight(area.lineCount)
            radius: screen.m.CORNER_RADIUS
            color: Theme.surface
            border.width: area.activeFocus ? 2 * screen.m.BORDER : screen.m.BORDER
            border.color: area.activeFocus ? Theme.primary : Theme.border

            onHeightChanged: if (area.activeFocus) screen.reveal(areaFrame)

            Flickable {
                id: areaFlick

                anchors.fill: parent
                anchors.margins: screen.m.BORDER
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick

                TextArea.flickable: TextArea {
                    id: area

                    objectName: areaFrame.visible ? "field_" + row.fieldId : ""
                    leftPadding: screen.m.FIELD_CONTENT_MARGIN
                    rightPadding: screen.m.FIELD_CONTENT_MARGIN
                    topPadding: (screen.m.FIELD_HEIGHT - area.font.pixelSize * 1.5) / 2
                    bottomPadding: area.topPadding
                    horizontalAlignment: TextEdit.AlignLeft
                    wrapMode: TextEdit.Wrap
                    color: Theme.text
                    selectionColor: Theme.primary
                    font.family: Theme.bodyFont
                    font.pixelSize: screen.m.FONT_BODY
                    text: row.fieldText
                    background: null
                    Accessible.role: Accessible.EditableText
                    Accessible.name: row.placeholder

                    onTextChanged: if (area.text !== row.fieldText) controller.setFieldText(row.index, area.text)
                    onActiveFocusChanged: {
                        if (area.activeFocus) {
                            controller.fieldFocused(row.fieldId);
                            screen.reveal(areaFrame);
                        } else {
                            controller.fieldUnfocused(row.fieldId);
                        }
                    }

                    Connections {
                        target: controller
                        function onFocusRequested(wanted: string) {
                            if (wanted === row.fieldId && row.kind === SectorFieldModel.MultiLine)
                                area.forceActiveFocus();
                        }
                        function onTextCapped(cappedRow: int, text: string) {
                            if (cappedRow !== row.index)
                                return;
                            area.text = text;
                            area.cursorPosition = area.length;
                        }
                    }

                    AppText {
                        x: area.leftPadding
                        y: area.topPadding
                        width: area.width - area.leftPadding - area.rightPadding
                        visible: area.length === 0 && !area.preeditText
                        text: row.placeholder
                        color: Theme.mutedText
                        font: area.font
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
            }
        }

        AppText {
            objectName: "label_" + row.fieldId
            visible: row.kind === SectorFieldModel.Dropdown
            width: parent.width
            text: row.placeholder
            color: Theme.text
            font.pixelSize: screen.m.FONT_SECONDARY
            horizontalAlignment: Text.AlignLeft
        }

        ChoiceBox {
            id: box

            objectName: visible ? "field_" + row.fieldId : ""
            entryName: box.objectName + "_option"
            visible: row.kind === SectorFieldModel.Dropdown
            width: parent.width
            height: screen.m.FIELD_HEIGHT
            focusPolicy: Qt.NoFocus
            // The options are plain texts.
            textRole: ""
            model: row.kind === SectorFieldModel.Dropdown ? row.options : []
            currentIndex: row.optionIndex
            popupMaxHeight: screen.height * 0.6
            Accessible.name: row.placeholder + " " + box.displayText
            onActivated: (index) => controller.selectOption(row.index, index)
        }
    }

    Flickable {
        id: flick

        objectName: "formFlick"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // The column ends where the keyboard begins, so what lies under it can still be scrolled to.
        height: Math.max(0, parent.height - controller.keyboardHeight)
        contentWidth: width
        contentHeight: form.height + 2 * screen.m.MARGIN
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A press on the empty page puts the keyboard away.
        MouseArea {
            width: flick.contentWidth
            height: Math.max(flick.contentHeight, flick.height)
            Accessible.ignored: true
            onPressed: (mouse) => { focusSink.forceActiveFocus(); mouse.accepted = false; }
        }

        ScrollIntoView {
            id: scroller
            flickable: flick
            margin: screen.keyboardScrollMargin
            moveMs: 280
        }

        Column {
            id: form

            x: (flick.width - width) / 2
            y: screen.m.MARGIN
            width: Math.min(flick.width - 2 * screen.m.MARGIN, screen.m.px(520))
            spacing: screen.m.SEPARATION

            AppText {
                objectName: "titleLabel"
                width: parent.width
                text: "➕ إضافة منتج"
                color: Theme.primary
                font.family: Theme.headingFont
                font.bold: true
                font.pixelSize: screen.m.FONT_TITLE
                horizontalAlignment: Text.AlignLeft
            }

            FormLine {
                objectName: "nameField"
                fieldId: "name"
                placeholderText: controller.namePlaceholder
                text: controller.name
                onTextEdited: controller.name = text
            }

            FormLine {
                objectName: "priceField"
                fieldId: "price"
                placeholderText: controller.pricePlaceholder
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: controller.price
                onTextEdited: controller.price = text
            }

            Row {
                objectName: "pictureRow"
                visible: controller.hasPicture
                width: parent.width
                height: screen.m.PREVIEW_SIZE
                spacing: screen.m.SEPARATION

                PrimaryButton {
                    objectName: "pictureButton"
                    width: parent.width - screen.m.PREVIEW_SIZE - parent.spacing
                    height: parent.height
                    outlined: true
                    text: controller.pictureButtonText
                    onClicked: controller._on_select_image_pressed()
                    contentItem: AppText {
                        Accessible.ignored: true
                        text: controller.pictureButtonText
                        color: Theme.primary
                        font.family: Theme.bodyFont
                        font.pixelSize: screen.m.FONT_BUTTON
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                    }
                }

                PressArea {
                    id: previewButton

                    objectName: "picturePreview"
                    width: screen.m.PREVIEW_SIZE
                    height: width
                    Accessible.name: controller.pictureButtonText
                    onClicked: controller._on_select_image_pressed()

                    background: Rectangle {
                        radius: screen.m.CORNER_RADIUS
                        color: Theme.placeholder
                        border.width: screen.m.BORDER
                        border.color: Theme.border
                    }
                    contentItem: Item {
                        AppText {
                            anchors.centerIn: parent
                            visible: !controller.hasPreview
                            text: "🖼️"
                            font.pixelSize: screen.m.FONT_TITLE * 1.4
                            opacity: 0.5
                            Accessible.ignored: true
                        }
                        ImageView {
                            objectName: "previewImage"
                            anchors.fill: parent
                            anchors.margins: screen.m.BORDER
                            visible: controller.hasPreview
                            image: controller.preview
                            Accessible.ignored: true
                        }
                    }
                }
            }

            Repeater {
                objectName: "sectorFields"
                model: controller.fields
                delegate: SectorFieldRow { }
            }

            StatusLineCard {
                id: statusLine
                objectName: "statusLine"
                width: parent.width
                status: controller.status
                flickable: flick
                visible: statusLine.text.length > 0
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: screen.m.FONT_SECONDARY
            }

            LoadingButton {
                objectName: "saveButton"
                width: parent.width
                height: screen.m.BUTTON_HEIGHT
                fillColor: Theme.success
                text: controller.saveButtonText
                loading: controller.saving
                loadingName: controller.saveLoadingText
                onClicked: controller._on_btn_save_pressed()
            }
        }
    }

    Connections {
        target: controller
        function onKeyboardHeightChanged() {
            if (controller.focusedField !== "")
                scroller.reveal();
        }
    }

    AdviceDialog {
        objectName: "limitDialog"
        controller: controller
        dialogId: "limit"
        dimOpacity: 0.75
        title: controller.limitTitle
        body: controller.limitBody
        firstText: controller.limitUpgradeText
        firstColor: Theme.success
        secondText: controller.limitLaterText
        onFirstPressed: controller.upgradePackage()
        onSecondPressed: controller.closeDialog()
    }

    AdviceDialog {
        objectName: "nudgeDialog"
        controller: controller
        dialogId: "nudge"
        dimOpacity: 0.6
        title: controller.nudgeTitle
        body: controller.nudgeBody
        firstText: controller.nudgeAddPictureText
        firstColor: Theme.primary
        secondText: controller.nudgeSaveWithoutText
        onFirstPressed: controller.addPictureFirst()
        onSecondPressed: controller.saveWithoutPicture()
    }
}

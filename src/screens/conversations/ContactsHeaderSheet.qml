pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Conversations

// The head of the contacts list: the title and its refresh button, the count card with the
// assistant's switch, the attraction message, the search field and the filter chips. Built by the
// list from its own file: a list view of Qt 6.4 refuses a header bound to its page's components.
Column {
    id: head

    // The list this heads and its panel, which the list gives its head as it builds it.
    readonly property Flickable list: head.ListView.view
    readonly property ContactsPanelSheet panel: head.list ? head.list.parent as ContactsPanelSheet : null
    readonly property ConversationViewerController controller: head.panel.controller
    readonly property ConversationViewerMetrics m: head.panel.m

    // Laid in the list's content, whose width is the list's.
    width: parent ? parent.width : 0
    // The first row stands as far below the head as the rows stand apart.
    bottomPadding: head.m.SEPARATION
    spacing: head.m.SEPARATION

    component Card: SurfaceCard {
        width: parent ? parent.width : 0
        radius: head.m.CORNER_RADIUS
    }

    Item {
        width: parent.width
        height: head.m.ICON_BUTTON

        AppText {
            anchors.left: parent.left
            anchors.right: refresh.left
            anchors.verticalCenter: parent.verticalCenter
            text: "💬 لوحة تحكم Kavora ماركت"
            font.family: Theme.headingFont
            font.pixelSize: head.m.FONT_TITLE
            font.bold: true
            elide: Text.ElideRight
        }
        PrimaryButton {
            id: refresh
            objectName: "contactsRefresh"
            anchors.right: parent.right
            width: head.m.ICON_BUTTON
            height: head.m.ICON_BUTTON
            text: "🔄"
            Accessible.name: "تحديث من السيرفر"
            ToolTip.visible: refresh.hovered
            ToolTip.text: "تحديث من السيرفر"
            outlined: true
            fontSize: head.m.FONT_BODY
            onClicked: head.controller._refresh_all()
        }
    }

    OfflineBanner {
        width: parent.width
        refresh: head.controller.refresh
        fontSize: head.m.FONT_BODY
        padding: head.m.SEPARATION
    }

    Card {
        height: countColumn.implicitHeight + 2 * head.m.CARD_PADDING

        Column {
            id: countColumn
            x: head.m.CARD_PADDING
            y: head.m.CARD_PADDING
            width: parent.width - 2 * head.m.CARD_PADDING
            spacing: head.m.SEPARATION

            AppText {
                objectName: "countLine"
                width: parent.width
                text: head.controller.countLine
                font.pixelSize: head.m.FONT_COUNT
                font.bold: true
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.border
            }
            Switch {
                id: employeeSwitch
                objectName: "employeeSwitch"
                width: parent.width
                enabled: head.controller.switchEnabled
                text: "تفعيل المساعد الذكي (على منصة Kavora)"
                font.family: Theme.bodyFont
                font.pixelSize: head.m.FONT_BODY
                Accessible.name: employeeSwitch.text
                Accessible.description: head.controller.switchStateLine
                Accessible.onPressAction: head.controller.flipSwitch()
                Accessible.onToggleAction: head.controller.flipSwitch()
                onToggled: head.controller.flipSwitch()

                Binding {
                    target: employeeSwitch
                    property: "checked"
                    value: head.controller.employeeActive
                }

                indicator: Rectangle {
                    x: employeeSwitch.mirrored ? employeeSwitch.leftPadding
                        : employeeSwitch.width - width - employeeSwitch.rightPadding
                    y: (employeeSwitch.height - height) / 2
                    width: head.m.SWITCH_WIDTH
                    height: head.m.SWITCH_HEIGHT
                    radius: height / 2
                    color: employeeSwitch.checked ? Theme.success : Theme.contactSwitchOff
                    opacity: employeeSwitch.enabled ? 1 : 0.6

                    Rectangle {
                        readonly property real travel: parent.width - width - 4
                        // While the state is unknown the thumb stands in the middle, neither on nor off.
                        x: 2 + (!head.controller.switchKnown && !head.controller.switchEnabled ? travel / 2
                                : (employeeSwitch.checked !== employeeSwitch.mirrored) ? travel : 0)
                        y: 2
                        width: parent.height - 4
                        height: width
                        radius: width / 2
                        color: Theme.surface
                    }
                }
                contentItem: AppText {
                    Accessible.ignored: true
                    text: employeeSwitch.text
                    font: employeeSwitch.font
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: employeeSwitch.mirrored ? employeeSwitch.indicator.width + employeeSwitch.spacing : 0
                    rightPadding: employeeSwitch.mirrored ? 0 : employeeSwitch.indicator.width + employeeSwitch.spacing
                }
            }
            AppText {
                objectName: "switchStateLine"
                width: parent.width
                visible: text.length > 0
                text: head.controller.switchStateLine
                color: head.controller.switchStateColor
                font.pixelSize: head.m.FONT_SMALL
            }
            StatusLineCard {
                objectName: "contactsStatus"
                width: parent.width
                visible: text.length > 0
                status: head.controller.contactsStatus
                flickable: head.list
                font.pixelSize: head.m.FONT_BODY
            }
        }
    }

    Card {
        height: attractionColumn.implicitHeight + 2 * head.m.CARD_PADDING
        // Out of the way while a search shows its customers under the field.
        visible: !head.controller.contactSearch.filtering

        Column {
            id: attractionColumn
            x: head.m.CARD_PADDING
            y: head.m.CARD_PADDING
            width: parent.width - 2 * head.m.CARD_PADDING
            spacing: head.m.SEPARATION

            AppText {
                width: parent.width
                text: "✨ رسالة الجذب (تظهر في بطاقة متجرك)"
                font.pixelSize: head.m.FONT_BODY
                font.bold: true
                wrapMode: Text.WordWrap
            }
            TextArea {
                id: attraction
                objectName: "attractionInput"
                width: parent.width
                height: Math.max(head.m.ATTRACTION_MIN_HEIGHT, implicitHeight)
                text: head.controller.attractionText
                wrapMode: TextEdit.Wrap
                horizontalAlignment: TextEdit.AlignLeft
                // The hint is drawn by the label below: the area's own placeholder would be offered to a
                // screen reader apart from the field it names.
                readonly property string hint: "اكتب رسالة ترحيبية جذابة لعملائك هنا..."
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: head.m.FONT_BODY
                Accessible.name: attraction.hint
                background: Rectangle {
                    radius: head.m.CORNER_RADIUS / 2
                    color: Theme.background
                    border.width: attraction.activeFocus ? 2 : 1
                    border.color: attraction.activeFocus ? Theme.primary : Theme.border
                }
                AppText {
                    x: attraction.leftPadding
                    y: attraction.topPadding
                    width: attraction.width - attraction.leftPadding - attraction.rightPadding
                    visible: attraction.length === 0 && !attraction.preeditText
                    text: attraction.hint
                    Accessible.ignored: true
                    color: Theme.mutedText
                    font: attraction.font
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                }
                onTextChanged: head.controller.setAttractionText(attraction.text)
                onActiveFocusChanged: head.controller.setAttractionEditing(attraction.activeFocus)
            }
            StatusLineCard {
                objectName: "attractionStatus"
                width: parent.width
                visible: text.length > 0
                status: head.controller.attractionStatus
                font.pixelSize: head.m.FONT_SMALL
            }
            PrimaryButton {
                objectName: "attractionSave"
                width: parent.width
                height: head.m.BUTTON_HEIGHT
                enabled: head.controller.canSaveAttraction
                text: "حفظ رسالة الجذب"
                radius: head.m.CORNER_RADIUS / 2
                fontSize: head.m.FONT_BODY
                onClicked: head.controller.saveAttraction()
            }
        }
    }

    SearchField {
        objectName: "contactSearch"
        width: parent.width
        visible: head.controller.contactSearch.filtering || head.controller.contacts.totalCount > 0
        search: head.controller.contactSearch
        list: head.list
        name: "ابحث في العملاء ومحادثاتهم"
        radius: head.m.CORNER_RADIUS / 2
    }

    NoResultsNote {
        width: parent.width
        search: head.controller.contactSearch
        font.pixelSize: head.m.FONT_BODY
    }

    Row {
        objectName: "contactFilters"
        width: parent.width
        spacing: head.m.SEPARATION
        visible: head.controller.filtersShown

        PrimaryButton {
            objectName: "filterAll"
            height: head.m.BUTTON_HEIGHT * 0.8
            text: head.controller.allChipText
            outlined: head.controller.newOnly
            radius: height / 2
            fontSize: head.m.FONT_SMALL
            onClicked: head.controller.setNewOnly(false)
        }
        PrimaryButton {
            objectName: "filterNew"
            height: head.m.BUTTON_HEIGHT * 0.8
            text: head.controller.newChipText
            outlined: !head.controller.newOnly
            radius: height / 2
            fontSize: head.m.FONT_SMALL
            onClicked: head.controller.setNewOnly(true)
        }
    }

    AppText {
        objectName: "noNewLine"
        width: parent.width
        visible: text.length > 0
        text: head.controller.noNewLine
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: head.m.FONT_BODY
        wrapMode: Text.WordWrap
    }
}

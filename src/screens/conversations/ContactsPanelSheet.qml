pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell
import Kavora.Screens.Conversations

// The contacts panel: the count card with the assistant's switch, the attraction message, and
// the customers newest first, fifty at a time.
Item {
    id: panel

    required property ConversationViewerController controller
    required property ConversationViewerMetrics m

    component Card: SurfaceCard {
        width: parent ? parent.width : 0
        radius: panel.m.CORNER_RADIUS
    }

    RefreshHeader {
        id: refreshHeader
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        refresh: panel.controller.refresh
        flickable: flick
        showsButton: false
        fontSize: panel.m.FONT_SMALL
    }

    Flickable {
        id: flick
        objectName: "contactsFlick"
        anchors.top: refreshHeader.bottom
        anchors.topMargin: panel.m.SEPARATION / 2
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentWidth: width
        contentHeight: column.implicitHeight + panel.m.MARGIN
        // Its top is pulled down to refresh it; a fling still stops at the ends.
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            width: flick.width
            spacing: panel.m.SEPARATION

            Item {
                width: parent.width
                height: panel.m.ICON_BUTTON

                AppText {
                    anchors.left: parent.left
                    anchors.right: refresh.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "💬 لوحة تحكم Kavora ماركت"
                    font.family: Theme.headingFont
                    font.pixelSize: panel.m.FONT_TITLE
                    font.bold: true
                    elide: Text.ElideRight
                }
                PrimaryButton {
                    id: refresh
                    objectName: "contactsRefresh"
                    anchors.right: parent.right
                    width: panel.m.ICON_BUTTON
                    height: panel.m.ICON_BUTTON
                    text: "🔄"
                    Accessible.name: "تحديث من السيرفر"
                    ToolTip.visible: refresh.hovered
                    ToolTip.text: "تحديث من السيرفر"
                    outlined: true
                    fontSize: panel.m.FONT_BODY
                    onClicked: panel.controller._refresh_all()
                }
            }

            OfflineBanner {
                width: parent.width
                refresh: panel.controller.refresh
                fontSize: panel.m.FONT_BODY
                padding: panel.m.SEPARATION
            }

            Card {
                height: countColumn.implicitHeight + 2 * panel.m.CARD_PADDING

                Column {
                    id: countColumn
                    x: panel.m.CARD_PADDING
                    y: panel.m.CARD_PADDING
                    width: parent.width - 2 * panel.m.CARD_PADDING
                    spacing: panel.m.SEPARATION

                    AppText {
                        objectName: "countLine"
                        width: parent.width
                        text: panel.controller.countLine
                        font.pixelSize: panel.m.FONT_COUNT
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
                        enabled: panel.controller.switchEnabled
                        text: "تفعيل المساعد الذكي (على منصة Kavora)"
                        font.family: Theme.bodyFont
                        font.pixelSize: panel.m.FONT_BODY
                        Accessible.name: employeeSwitch.text
                        Accessible.description: panel.controller.switchStateLine
                        Accessible.onPressAction: panel.controller.flipSwitch()
                        Accessible.onToggleAction: panel.controller.flipSwitch()
                        onToggled: panel.controller.flipSwitch()

                        Binding {
                            target: employeeSwitch
                            property: "checked"
                            value: panel.controller.employeeActive
                        }

                        indicator: Rectangle {
                            x: employeeSwitch.mirrored ? employeeSwitch.leftPadding
                                : employeeSwitch.width - width - employeeSwitch.rightPadding
                            y: (employeeSwitch.height - height) / 2
                            width: panel.m.SWITCH_WIDTH
                            height: panel.m.SWITCH_HEIGHT
                            radius: height / 2
                            color: employeeSwitch.checked ? Theme.success : Theme.contactSwitchOff
                            opacity: employeeSwitch.enabled ? 1 : 0.6

                            Rectangle {
                                readonly property real travel: parent.width - width - 4
                                // While the state is unknown the thumb stands in the middle, neither on nor off.
                                x: 2 + (!panel.controller.switchKnown && !panel.controller.switchEnabled ? travel / 2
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
                        text: panel.controller.switchStateLine
                        color: panel.controller.switchStateColor
                        font.pixelSize: panel.m.FONT_SMALL
                    }
                    StatusLineCard {
                        objectName: "contactsStatus"
                        width: parent.width
                        visible: text.length > 0
                        status: panel.controller.contactsStatus
                        flickable: flick
                        font.pixelSize: panel.m.FONT_BODY
                    }
                }
            }

            Card {
                height: attractionColumn.implicitHeight + 2 * panel.m.CARD_PADDING
                // Out of the way while a search shows its customers under the field.
                visible: !panel.controller.contactSearch.filtering

                Column {
                    id: attractionColumn
                    x: panel.m.CARD_PADDING
                    y: panel.m.CARD_PADDING
                    width: parent.width - 2 * panel.m.CARD_PADDING
                    spacing: panel.m.SEPARATION

                    AppText {
                        width: parent.width
                        text: "✨ رسالة الجذب (تظهر في بطاقة متجرك)"
                        font.pixelSize: panel.m.FONT_BODY
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    TextArea {
                        id: attraction
                        objectName: "attractionInput"
                        width: parent.width
                        height: Math.max(panel.m.ATTRACTION_MIN_HEIGHT, implicitHeight)
                        text: panel.controller.attractionText
                        wrapMode: TextEdit.Wrap
                        horizontalAlignment: TextEdit.AlignLeft
                        // The hint is drawn by the label below: the area's own placeholder would be offered to a
                        // screen reader apart from the field it names.
                        readonly property string hint: "اكتب رسالة ترحيبية جذابة لعملائك هنا..."
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: panel.m.FONT_BODY
                        Accessible.name: attraction.hint
                        background: Rectangle {
                            radius: panel.m.CORNER_RADIUS / 2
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
                        onTextChanged: panel.controller.setAttractionText(attraction.text)
                        onActiveFocusChanged: panel.controller.setAttractionEditing(attraction.activeFocus)
                    }
                    StatusLineCard {
                        objectName: "attractionStatus"
                        width: parent.width
                        visible: text.length > 0
                        status: panel.controller.attractionStatus
                        font.pixelSize: panel.m.FONT_SMALL
                    }
                    PrimaryButton {
                        objectName: "attractionSave"
                        width: parent.width
                        height: panel.m.BUTTON_HEIGHT
                        enabled: panel.controller.canSaveAttraction
                        text: "حفظ رسالة الجذب"
                        radius: panel.m.CORNER_RADIUS / 2
                        fontSize: panel.m.FONT_BODY
                        onClicked: panel.controller.saveAttraction()
                    }
                }
            }

            SearchField {
                objectName: "contactSearch"
                width: parent.width
                visible: panel.controller.contactSearch.filtering || panel.controller.contacts.totalCount > 0
                search: panel.controller.contactSearch
                list: flick
                name: "ابحث في العملاء ومحادثاتهم"
                radius: panel.m.CORNER_RADIUS / 2
            }

            NoResultsNote {
                width: parent.width
                search: panel.controller.contactSearch
                font.pixelSize: panel.m.FONT_BODY
            }

            Row {
                objectName: "contactFilters"
                width: parent.width
                spacing: panel.m.SEPARATION
                visible: panel.controller.filtersShown

                PrimaryButton {
                    objectName: "filterAll"
                    height: panel.m.BUTTON_HEIGHT * 0.8
                    text: panel.controller.allChipText
                    outlined: panel.controller.newOnly
                    radius: height / 2
                    fontSize: panel.m.FONT_SMALL
                    onClicked: panel.controller.setNewOnly(false)
                }
                PrimaryButton {
                    objectName: "filterNew"
                    height: panel.m.BUTTON_HEIGHT * 0.8
                    text: panel.controller.newChipText
                    outlined: !panel.controller.newOnly
                    radius: height / 2
                    fontSize: panel.m.FONT_SMALL
                    onClicked: panel.controller.setNewOnly(true)
                }
            }

            AppText {
                objectName: "noNewLine"
                width: parent.width
                visible: text.length > 0
                text: panel.controller.noNewLine
                color: Theme.mutedText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: panel.m.FONT_BODY
                wrapMode: Text.WordWrap
            }

            Repeater {
                model: panel.controller.contacts
                delegate: ContactRowDelegate {
                    width: column.width
                    controller: panel.controller
                    m: panel.m
                    // From a screen above the view to one below it, so a fling finds its rows drawn.
                    drawn: y + height > flick.contentY - flick.height && y < flick.contentY + 2 * flick.height
                }
            }

            PrimaryButton {
                objectName: "showMoreContacts"
                width: parent.width
                height: panel.m.BUTTON_HEIGHT
                visible: panel.controller.contacts.hasMore
                text: "عرض مزيد من المحادثات"
                outlined: true
                fontSize: panel.m.FONT_BODY
                onClicked: panel.controller.showMoreContacts()
            }
        }
    }
}

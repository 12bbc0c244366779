pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Dashboard

// The profile drawer: a dim layer over the window and a panel that slides in from the start
// (right) edge with the store's logo and name, the bot link, the account figures, a contact row,
// the app's appearance and the logout. While it is open a screen reader reaches nothing behind it.
Item {
    id: drawer

    required property DashboardController controller
    readonly property DashboardMetrics m: controller.metrics

    // The drawer is built the first time it opens; it slides in from then, as every time after.
    property bool built: false

    anchors.fill: parent
    visible: false
    onVisibleChanged: ModalLayers.follow(drawer)
    Component.onCompleted: drawer.built = true
    Component.onDestruction: ModalLayers.uncover(drawer)

    ScreenReaderShade {
        keep: drawer
        active: drawer.controller.drawerOpen
    }

    // A line across the drawer between two sections.
    component SectionDivider: Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: drawer.m.MARGIN
        Layout.rightMargin: drawer.m.MARGIN
        implicitHeight: 1
        color: Theme.border
    }
    component SectionHeading: AppText {
        Layout.fillWidth: true
        Layout.leftMargin: drawer.m.MARGIN
        Layout.rightMargin: drawer.m.MARGIN
        color: Theme.text
        font.family: Theme.headingFont
        font.bold: true
        font.pixelSize: drawer.m.FONT_BODY
        horizontalAlignment: Text.AlignLeft
    }
    // The framed box a section's rows stand in.
    component SectionCard: SurfaceCard {
        Layout.fillWidth: true
        Layout.leftMargin: drawer.m.MARGIN
        Layout.rightMargin: drawer.m.MARGIN
        radius: drawer.m.CORNER_RADIUS
        color: Theme.surfaceMuted
        border.width: drawer.m.BORDER
    }

    Rectangle {
        id: dim
        objectName: "drawerDim"
        anchors.fill: parent
        color: Theme.scrim
        opacity: 0

        // A press beside the panel closes the drawer; a screen reader reaches it as a button.
        PressArea {
            objectName: "drawerCloseArea"
            anchors.fill: parent
            focusPolicy: Qt.NoFocus
            text: "إغلاق القائمة"
            onClicked: drawer.controller._close_profile_drawer()
        }
    }

    Rectangle {
        id: panel
        objectName: "drawerPanel"
        width: drawer.controller.drawerWidth
        height: drawer.height
        x: drawer.width
        color: Theme.surface
        radius: drawer.m.CORNER_RADIUS_LG

        // Only the inner (left) corners are round.
        Rectangle {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            x: parent.width - width
            width: parent.radius
            color: parent.color
        }

        // Presses inside the panel stay in it.
        MouseArea {
            anchors.fill: parent
        }

        Flickable {
            id: scroller
            anchors.fill: parent
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: content
                width: scroller.width
                height: Math.max(scroller.height, implicitHeight)
                spacing: drawer.m.SEPARATION

                Rectangle {
                    id: headerCard
                    Layout.fillWidth: true
                    Layout.margins: drawer.m.MARGIN
                    Layout.bottomMargin: 0
                    implicitHeight: headerColumn.implicitHeight + 2 * drawer.m.MARGIN
                    radius: drawer.m.CORNER_RADIUS_LG
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.drawerHeaderStart }
                        GradientStop { position: 1; color: Theme.drawerHeaderEnd }
                    }
                    border.color: Theme.drawerHeaderBorder
                    border.width: drawer.m.BORDER

                    Column {
                        id: headerColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: drawer.m.MARGIN
                        spacing: drawer.m.px(10)

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: drawer.m.LOGO_SIZE
                            height: width
                            radius: width / 2
                            color: Theme.surface
                            border.color: Theme.linkAccent
                            border.width: drawer.m.px(2) + 1

                            Item {
                                id: drawerLogoSlot
                                objectName: "drawerLogoSlot"
                                anchors.fill: parent
                                anchors.margins: parent.border.width

                                StoreLogoCard {
                                    anchors.fill: parent
                                    controller: drawer.controller.storeLogo
                                    metrics: drawer.m
                                    round: true
                                    buttonName: "drawer_btn_upload_logo"
                                }
                            }
                        }
                        AppText {
                            objectName: "drawerStoreName"
                            width: parent.width
                            text: drawer.controller.storeName
                            color: Theme.text
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            font.family: Theme.headingFont
                            font.bold: true
                            font.pixelSize: drawer.m.FONT_SECTION
                        }
                        Item {
                            id: drawerBotLinkSlot
                            objectName: "drawerBotLinkSlot"
                            visible: !drawer.controller.isNetworks
                            width: parent.width
                            implicitHeight: childrenRect.height
                            height: implicitHeight

                            BotLinkCopyCard {
                                width: parent.width
                                controller: drawer.controller.botLink
                                metrics: drawer.m
                            }
                        }
                    }
                }

                SectionDivider {}
                SectionHeading {
                    text: "💳 معلومات الحساب"
                }
                SectionCard {
                    implicitHeight: statsColumn.implicitHeight

                    Column {
                        id: statsColumn
                        width: parent.width

                        Repeater {
                            model: drawer.controller.accountStats
                            delegate: AccountStatDelegate {
                                width: statsColumn.width
                                metrics: drawer.m
                            }
                        }
                    }
                }

                SectionDivider {}
                SectionHeading {
                    text: "🛠️ روابط سريعة"
                }
                SectionCard {
                    implicitHeight: drawer.m.BUTTON_HEIGHT * 0.85
                    clip: true

                    Button {
                        id: contactRow
                        objectName: "contactRow"
                        anchors.fill: parent
                        flat: true
                        hoverEnabled: true
                        text: "💬  تواصل معنا"
                        Accessible.name: "تواصل معنا"
                        Accessible.onPressAction: contactRow.clicked()
                        onClicked: drawer.controller._show_contact_us_dialog()

                        background: Rectangle {
                            color: contactRow.down ? Theme.pressOverlay : contactRow.hovered ? Theme.hoverOverlay : "transparent"
                        }
                        // The row reads its name once; its label and chevron only draw it.
                        contentItem: RowLayout {
                            spacing: drawer.m.px(8)

                            AppText {
                                Layout.fillWidth: true
                                Layout.leftMargin: drawer.m.px(6)
                                text: contactRow.text
                                Accessible.ignored: true
                                color: Theme.text
                                font.family: Theme.bodyFont
                                font.pixelSize: drawer.m.FONT_SMALL
                                horizontalAlignment: Text.AlignLeft
                            }
                            AppText {
                                Layout.rightMargin: drawer.m.px(6)
                                text: "‹"
                                Accessible.ignored: true
                                color: Theme.mutedText
                                font.pixelSize: drawer.m.FONT_SECTION
                            }
                        }
                    }
                }

                SectionDivider {}
                SectionHeading {
                    text: "🌓 المظهر"
                }
                AppearanceChoiceRow {
                    Layout.fillWidth: true
                    Layout.leftMargin: drawer.m.MARGIN
                    Layout.rightMargin: drawer.m.MARGIN
                    metrics: drawer.m
                }

                Item {
                    Layout.fillHeight: true
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.border
                }
                PrimaryButton {
                    objectName: "logoutButton"
                    Layout.fillWidth: true
                    Layout.leftMargin: drawer.m.MARGIN
                    Layout.rightMargin: drawer.m.MARGIN
                    Layout.bottomMargin: drawer.m.MARGIN
                    Layout.preferredHeight: drawer.m.BUTTON_HEIGHT
                    text: "🚪 تسجيل الخروج"
                    fillColor: Theme.secondaryButton
                    textColor: Theme.error
                    onClicked: drawer.controller._show_fancy_logout_dialog()
                }
            }
        }
    }

    states: State {
        name: "open"
        when: drawer.built && drawer.controller.drawerOpen
        PropertyChanges { target: drawer; visible: true }
        PropertyChanges { target: dim; opacity: 0.5 }
        PropertyChanges { target: panel; x: drawer.width - panel.width }
    }

    transitions: [
        Transition {
            to: "open"
            SequentialAnimation {
                PropertyAction { target: drawer; property: "visible" }
                ParallelAnimation {
                    NumberAnimation { target: dim; property: "opacity"; duration: 250 }
                    NumberAnimation { target: panel; property: "x"; duration: 300; easing.type: Easing.OutCubic }
                }
            }
        },
        Transition {
            from: "open"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: dim; property: "opacity"; duration: 200 }
                    NumberAnimation { target: panel; property: "x"; duration: 250; easing.type: Easing.InCubic }
                }
                PropertyAction { target: drawer; property: "visible" }
            }
        }
    ]
}

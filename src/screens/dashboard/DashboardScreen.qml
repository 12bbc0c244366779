pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kavora.Shell
import Kavora.Screens.Dashboard

// The merchant's home: the store header, the status line, the AI employee switch, the ways to
// every other screen, and above them the profile drawer, the dialogs and the tutorial.
Rectangle {
    id: screen

    readonly property alias controller: controller
    readonly property DashboardMetrics m: controller.metrics
    KitMetrics.scale: screen.m

    // Places the store logo and the bot link are drawn into, in the header.
    readonly property alias headerLogoSlot: headerLogoSlot
    readonly property alias headerBotLinkSlot: headerBotLinkSlot

    color: Theme.background

    DashboardController {
        id: controller
        objectName: "dashboardController"
        services: AppServices
        viewSize: Qt.size(screen.width, screen.height)
        naturalHeight: column.implicitHeight + 2 * screen.m.MARGIN + AppServices.chat.launcher_room
    }

    // A page still taller than the window at its least scale scrolls, its end clear of the assistant's button.
    Flickable {
        id: pageFlick
        objectName: "dashboardFlick"
        anchors.fill: parent
        contentHeight: controller.scaledPageHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: controller.pageScrolls
    }

    Item {
        id: pageContainer
        objectName: "pageContainer"
        parent: pageFlick.contentItem
        width: pageFlick.width
        height: controller.naturalHeight
        scale: controller.pageScale
        transformOrigin: Item.Top

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: screen.m.MARGIN
            spacing: screen.m.SEPARATION

            SurfaceCard {
                id: headerCard
                objectName: "headerCard"
                width: parent.width
                height: Math.max(screen.m.HEADER_MIN_HEIGHT, headerRow.implicitHeight + 2 * screen.m.px(12))
                radius: screen.m.CORNER_RADIUS_LG
                border.width: screen.m.BORDER

                RowLayout {
                    id: headerRow
                    anchors.fill: parent
                    anchors.margins: screen.m.px(12)
                    spacing: screen.m.px(12)

                    PressArea {
                        id: menuButton
                        objectName: "menuButton"
                        Layout.preferredWidth: screen.m.MENU_BUTTON
                        Layout.preferredHeight: screen.m.MENU_BUTTON
                        Layout.alignment: Qt.AlignVCenter
                        text: "☰"
                        Accessible.name: "القائمة"
                        font.pixelSize: screen.m.FONT_ICON
                        hoverEnabled: true
                        onClicked: controller._open_profile_drawer()

                        // The glyph draws the button; a screen reader hears the button's name alone.
                        contentItem: AppText {
                            Accessible.ignored: true
                            text: menuButton.text
                            font: menuButton.font
                            color: Theme.primary
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: screen.m.CORNER_RADIUS
                            color: menuButton.down ? Theme.tonalPressed : Theme.tonal
                        }
                    }

                    Rectangle {
                        id: headerLogoSlot
                        objectName: "headerLogoSlot"
                        Layout.preferredWidth: screen.m.LOGO_SIZE
                        Layout.preferredHeight: screen.m.LOGO_SIZE
                        Layout.alignment: Qt.AlignVCenter
                        radius: screen.m.CORNER_RADIUS
                        color: Theme.placeholder
                        clip: true

                        StoreLogoCard {
                            anchors.fill: parent
                            controller: screen.controller.storeLogo
                            metrics: screen.m
                        }
                    }

                    Column {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: screen.m.px(6)

                        AppText {
                            objectName: "storeName"
                            width: parent.width
                            text: controller.storeName
                            color: Theme.text
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            font.family: Theme.headingFont
                            font.bold: true
                            font.pixelSize: screen.m.FONT_STORE_NAME
                        }
                        Item {
                            id: headerBotLinkSlot
                            objectName: "headerBotLinkSlot"
                            visible: !controller.isNetworks
                            width: parent.width
                            implicitHeight: childrenRect.height
                            height: implicitHeight

                            BotLinkHeaderCard {
                                width: parent.width
                                controller: screen.controller.botLink
                                metrics: screen.m
                            }
                        }
                    }
                }
            }

            // The status line and the offline banner share one place in the column.
            Column {
                width: parent.width
                spacing: offlineBanner.visible ? screen.m.px(6) : 0

                StatusLineCard {
                    objectName: "statusLine"
                    width: parent.width
                    status: controller.status
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: screen.m.FONT_STATUS
                }

                OfflineBanner {
                    id: offlineBanner
                    width: parent.width
                    refresh: controller.refresh
                    fontSize: screen.m.FONT_STATUS
                }
            }

            EmployeeSwitchCard {
                width: parent.width
                height: implicitHeight
                controller: screen.controller
            }

            SwitchOffUndoBar {
                width: parent.width
                height: implicitHeight
                controller: screen.controller
            }

            StoreGlanceCard {
                width: parent.width
                height: implicitHeight
                controller: screen.controller
            }

            PrimaryButton {
                objectName: "button_first_product"
                visible: controller.catalogueEmpty
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(340 * screen.m.ui_scale, 0.85 * screen.width)
                height: screen.m.BUTTON_HEIGHT * 1.1
                fillColor: Theme.linkAccent
                text: controller.firstProductLabel
                onClicked: controller.openDestination("first_product")
            }

            AppText {
                objectName: "sectionLabel"
                visible: !controller.catalogueEmpty
                width: parent.width
                text: "📊 إدارة متجرك"
                color: Theme.text
                horizontalAlignment: Text.AlignLeft
                font.family: Theme.headingFont
                font.bold: true
                font.pixelSize: screen.m.FONT_SECTION
            }

            Grid {
                id: grid
                objectName: "navigationGrid"
                visible: !controller.catalogueEmpty
                width: parent.width
                columns: 2
                spacing: screen.m.SEPARATION

                Repeater {
                    model: controller.gridButtons
                    delegate: DashboardButtonDelegate {
                        width: (grid.width - grid.spacing) / 2
                        controller: screen.controller
                    }
                }
            }

            Column {
                objectName: "quickActions"
                width: parent.width
                spacing: screen.m.SEPARATION

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.border
                }
                AppText {
                    width: parent.width
                    text: "⚡ أدوات سريعة"
                    color: Theme.text
                    horizontalAlignment: Text.AlignLeft
                    font.family: Theme.headingFont
                    font.bold: true
                    font.pixelSize: screen.m.FONT_SECTION
                }
                Repeater {
                    model: controller.quickActions
                    delegate: DashboardButtonDelegate {
                        width: parent ? parent.width : 0
                        controller: screen.controller
                    }
                }
            }
        }
    }

    // The drawer and the dialogs are built the first time they are asked for.
    BuiltOnFirstUse {
        anchors.fill: parent
        asked: screen.controller.drawerOpen
        component: ProfileDrawerSheet {
            objectName: "profileDrawer"
            controller: screen.controller
        }
    }

    BuiltOnFirstUse {
        anchors.fill: parent
        asked: screen.controller.openDialog === "social"
        component: SocialMediaDialog {
            controller: screen.controller
        }
    }

    BuiltOnFirstUse {
        anchors.fill: parent
        asked: screen.controller.openDialog === "contact"
        component: ContactDialog {
            controller: screen.controller
        }
    }

    BuiltOnFirstUse {
        anchors.fill: parent
        asked: screen.controller.openDialog === "logout"
        component: LogoutDialog {
            controller: screen.controller
        }
    }

    BuiltOnFirstUse {
        anchors.fill: parent
        asked: screen.controller.tutorialShown
        component: TutorialDialog {
            controller: screen.controller
        }
    }

    BuiltOnFirstUse {
        anchors.fill: parent
        asked: screen.controller.botLink.qr_dialog_open
        component: BotQrDialog {
            controller: screen.controller.botLink
            metrics: screen.m
            panelWidth: screen.controller.dialogWidth
        }
    }
}

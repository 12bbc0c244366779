pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Assistant

// The floating button that opens the assistant from the screens that show one: a tap opens it in
// the screen's context, a drag of 15 px or more moves the button, kept one margin from every
// edge. The red badge tells of an answer that came while the overlay was closed.
Item {
    id: launcher

    required property AssistantMetrics m
    readonly property real startX: m.LAUNCHER_MARGIN
    readonly property real startY: parent.height - m.LAUNCHER_MARGIN - button.height
    readonly property int dragThreshold: 15

    anchors.fill: parent

    function clampX(value) { return Math.max(m.LAUNCHER_MARGIN, Math.min(width - button.width - m.LAUNCHER_MARGIN, value)); }
    function clampY(value) { return Math.max(m.LAUNCHER_MARGIN, Math.min(height - button.height - m.LAUNCHER_MARGIN, value)); }
    // Until the merchant drags it, the button follows its corner.
    function placeAtStart() {
        button.x = Qt.binding(() => launcher.startX);
        button.y = Qt.binding(() => launcher.startY);
    }
    function keepInBounds() {
        button.x = clampX(button.x);
        button.y = clampY(button.y);
    }

    // The dashboard puts the button back in its corner on a resize; the recharge screen keeps it in bounds.
    onWidthChanged: MovariAiChat.launcher_context === 0 ? placeAtStart() : keepInBounds()
    onHeightChanged: MovariAiChat.launcher_context === 0 ? placeAtStart() : keepInBounds()
    onVisibleChanged: if (visible) entrance.restart()
    Component.onCompleted: entrance.start()

    Connections {
        target: AppServices.transition
        function onSceneReplaced() {
            launcher.placeAtStart();
            entrance.restart();
        }
    }

    Rectangle {
        id: button
        objectName: "launcherButton"
        x: launcher.startX
        y: launcher.startY
        LayoutMirroring.enabled: false
        width: launcher.m.LAUNCHER_SIZE
        height: width
        radius: width / 2
        color: dragArea.pressed ? Theme.assistantControl : Theme.surface
        border.color: Theme.assistantLauncherBorder
        border.width: dragArea.pressed ? 1 : 3
        Accessible.role: Accessible.Button
        Accessible.name: "اسأل Movari"
        Accessible.onPressAction: MovariAiChat.launcher_tapped()

        AppText {
            anchors.centerIn: parent
            text: "🤖"
            font.pixelSize: parent.width * 0.5
            Accessible.ignored: true
        }

        Rectangle {
            id: badge
            objectName: "launcherBadge"
            width: launcher.m.BADGE_SIZE
            height: width
            radius: width / 2
            x: button.width - width * 0.75
            y: -width * 0.15
            color: Theme.assistantBadge
            border.color: Theme.surface
            border.width: Math.max(1, Math.floor(2 * launcher.m.ui_scale))
            visible: MovariAiChat.launcher_badge
            Accessible.role: Accessible.StaticText
            Accessible.name: "رد جديد من Movari"
            onVisibleChanged: if (visible) grow.restart()
            NumberAnimation { id: grow; target: badge; property: "scale"; from: 0; to: 1; duration: 250; easing.type: Easing.OutBack }
        }

        MouseArea {
            id: dragArea
            property point grab
            property point last
            property real path: 0
            anchors.fill: parent
            Accessible.ignored: true
            onPressed: mouse => {
                path = 0;
                grab = Qt.point(mouse.x * button.scale, mouse.y * button.scale);
                last = mapToItem(launcher, mouse.x, mouse.y);
            }
            onPositionChanged: mouse => {
                const point = mapToItem(launcher, mouse.x, mouse.y);
                path += Math.hypot(point.x - last.x, point.y - last.y);
                last = point;
                if (path >= launcher.dragThreshold) {
                    button.x = launcher.clampX(point.x - grab.x);
                    button.y = launcher.clampY(point.y - grab.y);
                }
            }
            onReleased: if (path < launcher.dragThreshold) MovariAiChat.launcher_tapped()
        }
    }

    AppText {
        objectName: "launcherLabel"
        LayoutMirroring.enabled: false
        x: button.x + button.width + 8 * launcher.m.ui_scale
        anchors.verticalCenter: button.verticalCenter
        text: "اسأل Movari"
        font.pixelSize: launcher.m.FONT_SMALL
        color: Theme.assistantText
        opacity: 0.7
        Accessible.ignored: true
    }

    SequentialAnimation {
        id: entrance
        PropertyAction { target: button; property: "scale"; value: 0 }
        PropertyAction { target: button; property: "opacity"; value: 0 }
        ParallelAnimation {
            NumberAnimation { target: button; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: button; property: "scale"; to: 1.12; duration: 300; easing.type: Easing.OutBack }
        }
        NumberAnimation { target: button; property: "scale"; to: 1; duration: 150; easing.type: Easing.OutSine }
        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: button; property: "scale"; to: 1.03; duration: 1800; easing.type: Easing.InOutSine }
            NumberAnimation { target: button; property: "scale"; to: 1; duration: 1800; easing.type: Easing.InOutSine }
        }
    }
}

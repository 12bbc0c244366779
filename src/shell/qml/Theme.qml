pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// The app's colours and faces.
QtObject {
    readonly property string bodyFont: "Almarai"
    readonly property string headingFont: "Cairo"

    readonly property color background: "#F4F7FC"
    readonly property color surface: "#FFFFFF"
    readonly property color primary: "#2563EB"
    readonly property color primaryDark: "#1D4ED8"
    readonly property color success: "#16A34A"
    readonly property color warning: "#D97706"
    readonly property color error: "#EF4444"
    readonly property color text: "#0F172A"
    readonly property color mutedText: "#64748B"
    readonly property color border: "#E2E8F0"
    readonly property color shadow: "#1A0F172A"
    readonly property color whatsapp: "#25D366"
}

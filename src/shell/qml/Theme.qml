pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// The app's colours and faces. The colours are the palette the controllers choose from.
QtObject {
    readonly property string bodyFont: "Almarai"
    readonly property string headingFont: "Cairo"

    readonly property color background: AppPalette.background
    readonly property color surface: AppPalette.surface
    readonly property color primary: AppPalette.primary
    readonly property color primaryDark: AppPalette.primaryDark
    readonly property color success: AppPalette.success
    readonly property color warning: AppPalette.warning
    readonly property color error: AppPalette.error
    readonly property color text: AppPalette.text
    readonly property color mutedText: AppPalette.mutedText
    readonly property color border: AppPalette.border
    readonly property color shadow: AppPalette.shadow
    readonly property color whatsapp: AppPalette.whatsapp
}

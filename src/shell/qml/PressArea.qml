pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell

// Something the merchant presses that is not drawn as the app's filled button: a tab, a copy
// button, a picture, the dimmed layer beside a drawer. It draws nothing of its own; its press
// comes from a finger, the mouse or a screen reader alike, and the reader hears its text.
AbstractButton {
    id: area

    Accessible.role: Accessible.Button
    Accessible.name: LabelText.spoken(area.text)
    // Qt 6.4 names the press action of a button but does not press it.
    Accessible.onPressAction: if (area.enabled) area.clicked()
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// Every text the app shows. It is plain text, since most of what a label shows comes from the
// backend, the merchant or a customer and must never be read as markup, and a screen reader
// reads it as static text. Texts made in C++ are already capped and isolated (LabelText); an
// outside text bound straight from a service goes through LabelText.shown(). A screen reader
// hears the words without the direction marks, and an empty label (a status line at rest) is
// not offered to it at all.
Text {
    id: label

    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.bodyFont
    Accessible.role: Accessible.StaticText
    Accessible.name: LabelText.spoken(label.text)
    Accessible.ignored: label.text.length === 0
}

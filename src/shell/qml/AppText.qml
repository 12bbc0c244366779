pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// Every text the app shows. It is plain text, since most of what a label shows comes from the
// backend, the merchant or a customer and must never be read as markup, and a screen reader
// reads it as static text. Texts made in C++ are already capped and isolated (LabelText); an
// outside text bound straight from a service goes through LabelText.shown().
Text {
    id: label

    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.bodyFont
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
}

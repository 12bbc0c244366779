pragma ComponentBehavior: Bound
import QtQuick

// A drawn picture (the logo, a warning sign) decoded at twice its shown size, so it stays sharp
// on a dense screen, and kept in its proportions. It is decoration: a screen reader passes it by.
Image {
    sourceSize.width: width * 2
    sourceSize.height: height * 2
    fillMode: Image.PreserveAspectFit
    Accessible.ignored: true
}

#pragma once

#include <QMargins>
#include <QMarginsF>

// What the phone reports about the window's edges, in its pixels: the system bars and the keyboard
// over the window, and how far the app's view sits from each edge of the window. The view may already
// sit between the bars (the window is not drawn edge to edge), or under them (Android 15 draws every app
// edge to edge); only the part of a bar or of the keyboard that covers the view counts.
struct WindowInsets {
    QMargins bars;
    int keyboardBottom = 0;
    QMargins viewOffset;

    // The margins of the view that the system bars cover, in device-independent pixels.
    QMarginsF safeArea(qreal devicePixelRatio) const;
    // The height of the view that the keyboard covers, in device-independent pixels.
    qreal keyboardHeight(qreal devicePixelRatio) const;

    bool operator==(const WindowInsets &) const = default;
};

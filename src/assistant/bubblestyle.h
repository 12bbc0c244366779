#pragma once

#include <QObject>
#include <QString>

// How a message bubble looks for its sender: the assistant's at the row's start (the right, in
// the app's right-to-left layout) on white, the merchant's at its end on light blue, each with
// the corner towards its sender sharp.
struct BubbleStyle {
    Q_GADGET
    Q_PROPERTY(bool at_start MEMBER at_start CONSTANT)
    Q_PROPERTY(QString background MEMBER background CONSTANT)
    Q_PROPERTY(QString border_color MEMBER border_color CONSTANT)
    Q_PROPERTY(QString text_color MEMBER text_color CONSTANT)
    Q_PROPERTY(bool sharp_top_left MEMBER sharp_top_left CONSTANT)
    Q_PROPERTY(bool sharp_top_right MEMBER sharp_top_right CONSTANT)
    Q_PROPERTY(int corner_radius MEMBER corner_radius CONSTANT)
    Q_PROPERTY(int sharp_corner_radius MEMBER sharp_corner_radius CONSTANT)
    Q_PROPERTY(double width_share MEMBER width_share CONSTANT)
public:
    bool at_start = true;
    QString background;
    QString border_color;
    QString text_color;
    bool sharp_top_left = false;
    bool sharp_top_right = false;
    int corner_radius = 22;
    int sharp_corner_radius = 6;
    double width_share = 0.82;

    static BubbleStyle forSender(bool isUser);
    // The widest a bubble may grow: the larger of 280 × scale and the sender's share of the screen.
    Q_INVOKABLE double maxWidth(double screenWidth, double scale) const;
};

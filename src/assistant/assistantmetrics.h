/*
 * Holds the assistant overlay's sizes in one table and offers them to QML scaled to the screen.
 * The table is a macro that applies another macro to each row; the class hands it to
 * KAVORA_METRICS, and the constructor passes rows() and the scale's limits to DensityScale. QML
 * can name the type but cannot create it, so the object has to come from C++.
 */
#pragma once

#include "densityscale.h"

// A row gives a name, a kind and a size. The Whole rows carry a fourth number and the Real rows
// stop at the third, so a macro passed in as METRIC has to accept both lengths. Each row but the
// last ends in a backslash: a row added at the end needs one put on the row before it, and a line
// comment inside the table would swallow or cut off the rows after it. The 280 of
// BUBBLE_MIN_MAX_WIDTH also stands as a literal in BubbleStyle::maxWidth, so the two have to be
// changed together.
#define ASSISTANT_METRICS(METRIC)                                                                                      \
    METRIC(FONT_BODY, Whole, 16.0, 12)                                                                                 \
    METRIC(FONT_BUTTON, Whole, 16.0, 12)                                                                               \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 12.0, 8)                                                                       \
    METRIC(FONT_BUBBLE, Whole, 16.0, 12)                                                                               \
    METRIC(FONT_SMALL, Whole, 13.0, 10)                                                                                \
    METRIC(FONT_TITLE, Whole, 17.0, 12)                                                                                \
    METRIC(MARGIN, Whole, 12.0, 8)                                                                                     \
    METRIC(PADDING, Whole, 8.0, 4)                                                                                     \
    METRIC(CORNER_RADIUS, Whole, 14.0, 8)                                                                              \
    METRIC(HEADER_HEIGHT, Real, 64.0)                                                                                  \
    METRIC(AVATAR_SIZE, Real, 40.0)                                                                                    \
    METRIC(ROUND_BUTTON_SIZE, Real, 44.0)                                                                              \
    METRIC(INPUT_MIN_HEIGHT, Real, 56.0)                                                                               \
    METRIC(INPUT_MAX_HEIGHT, Real, 120.0)                                                                              \
    METRIC(INPUT_EXTRA_HEIGHT, Real, 24.0)                                                                             \
    METRIC(BUBBLE_MIN_MAX_WIDTH, Real, 280.0)                                                                          \
    METRIC(IMAGE_SIDE, Real, 260.0)                                                                                    \
    METRIC(PRODUCT_PICTURE, Real, 100.0)                                                                               \
    METRIC(PREVIEW_PICTURE, Real, 90.0)                                                                                \
    METRIC(PREVIEW_CLOSE, Real, 48.0)                                                                                  \
    METRIC(CAROUSEL_HEIGHT, Real, 160.0)                                                                               \
    METRIC(CAROUSEL_CARD_WIDTH, Real, 200.0)                                                                           \
    METRIC(CHOICE_MIN_HEIGHT, Real, 44.0)                                                                              \
    METRIC(TOAST_MAX_WIDTH, Real, 450.0)                                                                               \
    METRIC(TOAST_EXTRA_WIDTH, Real, 48.0)                                                                              \
    METRIC(LAUNCHER_SIZE, Real, 60.0)                                                                                  \
    METRIC(LAUNCHER_MARGIN, Real, 18.0)                                                                                \
    METRIC(BADGE_SIZE, Real, 14.0)

// The overlay's sizes from the screen's DPI: reference 160, clamped to 0.75–4.0.
class AssistantMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the assistant")
    KAVORA_METRICS(ASSISTANT_METRICS)
public:
    // The braces hold the reference DPI, the lowest scale and the highest, in that order. At 320
    // DPI the scale is 320 / 160 = 2.0; 80 DPI gives 0.5, raised to 0.75; 800 DPI gives 5.0, held
    // at 4.0. rows() is evaluated before the base class is built, so it must not depend on the
    // object's state.
    AssistantMetrics()
        : DensityScale({ 160.0, 0.75, 4.0 }, rows())
    {
    }
};

#pragma once

#include <QString>
#include <functional>
#include <memory>

class QQuickWindow;

// What a scenario's page offers the flick script besides its items.
struct ScenarioPage {
    QQuickWindow *window = nullptr;
    // The screen on show and whether its fade is over; empty for a page outside the app.
    std::function<QString()> scene;
    std::function<bool()> transitionSettled;
    // Asks the app for another screen, as a press on the way there would.
    std::function<void(const QString &)> go;
    // Opens the assistant over the screen on show, as its launcher would; empty where there is none.
    std::function<void()> openAssistant;
    // Keeps whatever the page needs alive for as long as it is measured.
    std::shared_ptr<void> keepAlive;
};

// One frame-time measurement: a page (a screen of the app by its id, or a page of the bench's
// own) and the script played on it while its frames are timed. Steps, separated by ";":
//   fling VX VY     flicks the Flickable named `flickable` at VX, VY pixels per second
//   type TEXT       types TEXT into the screen's search field, a key every KEY_MS as a person would
//   erase N         takes N characters back out of it, a key every KEY_MS
//   settle          waits until that Flickable stands still
//   filled          waits until that Flickable holds more than two screens (its records have come)
//   wait MS         lets MS milliseconds of frames pass
//   scene ID        waits until screen ID is on show and its fade is over
//   go ID           asks for screen ID
//   assistant       opens the assistant
//   rss             takes the resident memory of the process then (the scenario's memory row)
struct FrameScenario {
    QString id;
    QString measure;
    QString flickable;
    QString script;
    std::function<ScenarioPage()> open;
    // The memory row's text, for a scenario whose script takes the memory.
    QString memoryMeasure = {};
    // What the frames after the opening are held to 16 ms for: from the first fling or key on.
    QString motion = QStringLiteral("flinging");
};

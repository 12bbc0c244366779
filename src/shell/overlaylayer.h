#pragma once

// Something that lies above every screen (the assistant) and closes on the back request
// once the screen below has nothing of its own to close.
class OverlayLayer {
public:
    virtual ~OverlayLayer() = default;
    virtual bool isOverlayOpen() const = 0;
    virtual void closeOverlay() = 0;
};

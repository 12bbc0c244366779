#pragma once

#include "overlaylayer.h"

// The assistant overlay as the back request sees it.
struct FakeOverlay : OverlayLayer {
    bool open = false;
    bool isOverlayOpen() const override { return open; }
    void closeOverlay() override { open = false; }
};

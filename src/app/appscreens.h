#pragma once

#include "screenregistry.h"

// The app's screens: each id with the page that draws it, in its screen's QML module.
struct AppScreens {
    static ScreenRegistry registry();
};

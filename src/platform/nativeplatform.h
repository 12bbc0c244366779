#pragma once

// The platform this build runs on, chosen by CMake.
#ifdef KAVORA_PLATFORM_ANDROID
#include "androidplatform.h"
using NativePlatform = AndroidPlatform;
#else
#include "desktopplatform.h"
using NativePlatform = DesktopPlatform;
#endif

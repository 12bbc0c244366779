#pragma once

// The app's two faces, compiled into its resources. The body face becomes the default font.
namespace AppFonts {

void load();

} // namespace AppFonts

#pragma once

#include <QImage>

// The ring a loading button turns: white, its opacity running twice from faint to full
// around the circle, so that turning it reads as motion.
namespace SpinnerRing {

QImage image(int size = 64);

} // namespace SpinnerRing

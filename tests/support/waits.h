#pragma once

#include <QTest>
#include <functional>

// Waits out a span in which something must not happen and answers whether it stayed away. It
// ends as soon as the thing happens, so a fault fails at once. Only for what a real server or
// process could still bring: time on the manual clock is moved by hand instead.
inline bool neverWithin(int ms, const std::function<bool()> &happened) { return !QTest::qWaitFor(happened, ms); }

#pragma once

#include <QtGlobal>

// Gives the pages that freed memory holds back to the system. After a big answer is parsed and
// its parsed values dropped, the desktop's C library keeps those pages for its own reuse, so the
// app would go on holding the peak of its biggest answer; Android's allocator hands freed pages
// back by itself.
namespace FreedMemory {

// An answer at least this long leaves enough freed memory behind to be worth giving back.
constexpr qsizetype LARGE_ANSWER_BYTES = qsizetype(1) << 20;

void giveBack();

} // namespace FreedMemory

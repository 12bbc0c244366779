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

// Called once as the app starts: keeps every block of this size or more in pages of its own, handed
// back to the system as soon as it is freed. The desktop's C library otherwise raises that size to
// the biggest block freed so far, so once a big answer's buffers go, the next big lists and buffers
// land among small long-lived blocks and their pages stay held after they are freed: several MiB
// more on a big log, or not, by the order the screens happened to allocate in.
void keepLargeBlocksApart();
constexpr int LARGE_BLOCK_BYTES = 256 * 1024;

} // namespace FreedMemory

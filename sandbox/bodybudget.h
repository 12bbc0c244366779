#pragma once

#include <QtGlobal>

// The bytes of request bodies the server holds at once, over all its connections. A body is taken in only when its
// declared length fits, so many bodies held one byte short cannot take the machine's memory.
class BodyBudget {
public:
    explicit BodyBudget(qsizetype bytes);

    bool reserve(qsizetype bytes);
    void release(qsizetype bytes);

private:
    qsizetype m_free;
};

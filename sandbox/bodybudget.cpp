/*
 * Keeps one counter of free bytes, lowered by a successful reserve and raised by release. A
 * refused reserve changes nothing, so only a successful one may be matched by a release, with the
 * same size.
 */
#include "bodybudget.h"

BodyBudget::BodyBudget(qsizetype bytes)
    : m_free(bytes)
{
}

bool BodyBudget::reserve(qsizetype bytes)
{
    if (bytes > m_free)
        return false;
    m_free -= bytes;
    return true;
}

void BodyBudget::release(qsizetype bytes) { m_free += bytes; }

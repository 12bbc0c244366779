/*
 * Keeps the shown row count between zero and the total, page by page.
 */
#include "contactpaging.h"

#include <algorithm>

void ContactPaging::reset(int total)
{
    m_total = std::max(0, total);
    m_shown = std::min(m_total, CONTACTS_PAGE_SIZE);
}

void ContactPaging::showMore() { m_shown = std::min(m_total, m_shown + CONTACTS_PAGE_SIZE); }

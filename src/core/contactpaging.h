#pragma once

// How many rows of the contacts list are shown: a page at a time, so a store with thousands of
// customers never builds thousands of rows at once.
class ContactPaging {
public:
    static constexpr int CONTACTS_PAGE_SIZE = 50;

    // A new answer (or a resize) starts again at the first page.
    void reset(int total);
    // The "show more" button: the next page, or the rest.
    void showMore();

    int total() const { return m_total; }
    int shown() const { return m_shown; }
    bool hasMore() const { return m_shown < m_total; }

private:
    int m_total = 0;
    int m_shown = 0;
};

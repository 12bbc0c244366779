#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// The searchable texts of a list's entries, folded once when the index is made, so that a
// search as the merchant types compares folded texts only. An entry matches when its text
// holds every word of the search, in any order; each entry may also carry a group (an order
// or a complaint) for a filter beside the search.
class SearchIndex {
public:
    // The entry's texts, one each, so that a word never matches across two of them.
    void add(const QStringList &texts, int group = 0);
    // Lets go of the room the entries' list grew ahead of them, once every entry is added.
    void shrinkToFit();

    std::size_t size() const { return m_groups.size(); }
    std::size_t textBytes() const { return m_textBytes; }
    int groupOf(std::size_t entry) const { return m_groups[entry]; }

    // The entries whose text holds every word of the search, in their order; every entry when
    // the search has no word.
    std::vector<std::size_t> matching(QStringView search) const;
    // The words of a search, folded; none when it is blank.
    static QStringList wordsOf(QStringView search);

private:
    // The entries' folded texts in UTF-8, one after another in blocks of a fixed size: a text
    // apiece would cost ten thousand entries their headers and their spare room, and one buffer
    // grown by copies would leave its outgrown copies behind. A word's UTF-8 bytes are found
    // exactly where its characters are.
    std::vector<std::unique_ptr<char[]>> m_blocks;
    // Where the last block's free room starts, and how much of it there is.
    char *m_blockNext = nullptr;
    std::size_t m_blockFree = 0;
    std::size_t m_textBytes = 0;
    // Each entry's text, in a block.
    std::vector<std::string_view> m_texts;
    std::vector<int> m_groups;
};

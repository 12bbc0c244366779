/*
 * Stores the folded texts of a list's entries and finds those holding every word of a search. An
 * entry is known by its position: the text and group vectors grow together in add, so one index
 * serves both. Searches go through the same folding as the texts.
 */
#include "searchindex.h"

#include "searchfolding.h"

#include <QByteArrayMatcher>
#include <algorithm>
#include <numeric>

namespace {

// Between two texts of one entry: a word never holds it.
constexpr QChar TEXT_BREAK = u'\n';

// Enough for a few hundred entries; a longer text has a block of its own.
constexpr std::size_t BLOCK_BYTES = std::size_t(64) << 10;

} // namespace

void SearchIndex::add(const QStringList &texts, int group)
{
    const QByteArray folded = SearchFolding::fold(texts.join(TEXT_BREAK)).toUtf8();
    const auto length = static_cast<std::size_t>(folded.size());
    // A text is never split over two blocks. With 5536 bytes free, a 6000-byte text opens a new
    // block and the old rest stays unused. Blocks are never resized, so the views into them stay
    // valid as m_blocks grows.
    if (length > m_blockFree) {
        m_blockFree = std::max(BLOCK_BYTES, length);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_blockFree));
        m_blockNext = m_blocks.back().get();
    }
    std::copy(folded.cbegin(), folded.cend(), m_blockNext);
    m_texts.emplace_back(m_blockNext, length);
    m_blockNext += length;
    m_blockFree -= length;
    m_textBytes += length;
    m_groups.push_back(group);
}

void SearchIndex::shrinkToFit()
{
    m_texts.shrink_to_fit();
    m_groups.shrink_to_fit();
}

QStringList SearchIndex::wordsOf(QStringView search)
{
    // Folded first: a word of dropped marks alone is no word.
    const QString folded = SearchFolding::fold(search);
    QStringList words;
    qsizetype start = -1;
    // Runs one step past the end so that a word reaching the end of the text is closed too. Line
    // breaks count as space, which keeps TEXT_BREAK out of the words.
    for (qsizetype at = 0; at <= folded.size(); ++at) {
        const bool gap = at == folded.size() || folded[at].isSpace();
        if (gap && start >= 0) {
            words.append(folded.mid(start, at - start));
            start = -1;
        } else if (!gap && start < 0) {
            start = at;
        }
    }
    return words;
}

std::vector<std::size_t> SearchIndex::matching(QStringView search) const
{
    const QStringList words = wordsOf(search);
    std::vector<std::size_t> entries;
    if (words.isEmpty()) {
        entries.resize(size());
        std::iota(entries.begin(), entries.end(), std::size_t(0));
        return entries;
    }
    // Each word is prepared once and then reused for every entry.
    std::vector<QByteArrayMatcher> matchers;
    matchers.reserve(static_cast<std::size_t>(words.size()));
    for (const QString &word : words)
        matchers.emplace_back(word.toUtf8());
    for (std::size_t entry = 0; entry < size(); ++entry) {
        const std::string_view text = m_texts[entry];
        const bool all = std::all_of(matchers.cbegin(), matchers.cend(), [text](const QByteArrayMatcher &word) {
            // A plain substring test: "ar" finds "car".
            return word.indexIn(text.data(), static_cast<qsizetype>(text.size())) >= 0;
        });
        if (all)
            entries.push_back(entry);
    }
    return entries;
}

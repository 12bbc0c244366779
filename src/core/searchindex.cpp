#include "searchindex.h"

#include "searchfolding.h"

#include <algorithm>
#include <numeric>

namespace {

// Between two texts of one entry: a word never holds it.
constexpr QChar TEXT_BREAK = u'\n';

} // namespace

void SearchIndex::add(const QStringList &texts, int group)
{
    m_texts.push_back(SearchFolding::fold(texts.join(TEXT_BREAK)));
    m_groups.push_back(group);
}

QStringList SearchIndex::wordsOf(QStringView search)
{
    // Folded first: a word of dropped marks alone is no word.
    const QString folded = SearchFolding::fold(search);
    QStringList words;
    qsizetype start = -1;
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
        entries.resize(m_texts.size());
        std::iota(entries.begin(), entries.end(), std::size_t(0));
        return entries;
    }
    for (std::size_t entry = 0; entry < m_texts.size(); ++entry) {
        const QString &text = m_texts[entry];
        const bool all
            = std::all_of(words.cbegin(), words.cend(), [&text](const QString &word) { return text.contains(word); });
        if (all)
            entries.push_back(entry);
    }
    return entries;
}

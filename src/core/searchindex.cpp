#include "searchindex.h"

#include "searchfolding.h"

#include <QByteArrayMatcher>
#include <algorithm>
#include <numeric>

namespace {

// Between two texts of one entry: a word never holds it.
constexpr QChar TEXT_BREAK = u'\n';

} // namespace

void SearchIndex::add(const QStringList &texts, int group)
{
    m_texts += SearchFolding::fold(texts.join(TEXT_BREAK)).toStdString();
    m_ends.push_back(m_texts.size());
    m_groups.push_back(group);
}

void SearchIndex::shrinkToFit()
{
    m_texts.shrink_to_fit();
    m_ends.shrink_to_fit();
    m_groups.shrink_to_fit();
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
        entries.resize(size());
        std::iota(entries.begin(), entries.end(), std::size_t(0));
        return entries;
    }
    std::vector<QByteArrayMatcher> matchers;
    matchers.reserve(static_cast<std::size_t>(words.size()));
    for (const QString &word : words)
        matchers.emplace_back(word.toUtf8());
    std::size_t begin = 0;
    for (std::size_t entry = 0; entry < size(); ++entry) {
        const char *text = m_texts.data() + begin;
        const auto length = static_cast<qsizetype>(m_ends[entry] - begin);
        const bool all = std::all_of(matchers.cbegin(), matchers.cend(), [text, length](const QByteArrayMatcher &word) {
            return word.indexIn(text, length) >= 0;
        });
        if (all)
            entries.push_back(entry);
        begin = m_ends[entry];
    }
    return entries;
}

#pragma once

#include "searchindex.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RecordListModel;

// The search of a list, the filter it sets on the list's model, and an optional group beside it
// (the kind of a record, chosen on a chip). The rows' searchable texts are read and folded once
// per list, on the thread pool, when the list's rows are set or, for a list that may never be
// searched, when the merchant first searches; a keystroke then compares folded texts only. The
// counts of each group among the search's matches are kept for the chips.
class ListSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY textChanged)
    Q_PROPERTY(int group READ group WRITE setGroup NOTIFY groupChanged)
    // A search or a group narrows the list.
    Q_PROPERTY(bool filtering READ filtering NOTIFY resultsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY resultsChanged)
    Q_PROPERTY(bool noResults READ noResults NOTIFY resultsChanged)
    Q_PROPERTY(QString noResultsText READ noResultsText NOTIFY resultsChanged)
    Q_PROPERTY(QList<int> groupCounts READ groupCounts NOTIFY resultsChanged)
public:
    static constexpr int ALL_GROUPS = -1;
    // Reads the texts of the rows just set; it runs off the interface's thread, so it holds
    // what it reads and touches nothing else.
    using MakeIndex = std::function<SearchIndex()>;
    // The group of each of the rows just set, in their order; read as MakeIndex reads.
    using Groups = std::vector<std::uint8_t>;
    using MakeGroups = std::function<Groups()>;

    explicit ListSearch(RecordListModel *list, int groups = 1, QObject *parent = nullptr);
    ~ListSearch() override;

    // The list's rows were set anew. Until their index lands, a search shows no row.
    void index(MakeIndex makeIndex);
    // The same, with the texts read only when the merchant first searches: the folded texts of
    // ten thousand records would be held for a merchant who only reads the list. Only the rows'
    // groups are read now, for the chips to count and narrow by.
    void indexWhenSearched(MakeIndex makeIndex, MakeGroups makeGroups);
    // The merchant is about to search (the search field took the focus): texts still waiting to
    // be read are read now, so that the first key's matches are there as soon as can be.
    Q_INVOKABLE void prepare();

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool searching() const { return !m_words.isEmpty(); }
    int group() const { return m_group; }
    void setGroup(int group);
    bool filtering() const { return searching() || m_group != ALL_GROUPS; }
    // The search's matches are known: the index has landed or, while there is no search, the groups.
    bool ready() const { return m_index || (!searching() && m_rowGroups); }
    bool noResults() const;
    QString noResultsText() const;
    // By group, among the rows the search matches (every row while there is no search); zeros
    // until they are known.
    QList<int> groupCounts() const { return m_groupCounts; }

signals:
    void textChanged();
    void groupChanged();
    void resultsChanged();
    // The whole list is about to be narrowed, and it is whole again: its view keeps its place
    // in between.
    void aboutToFilter();
    void unfiltered();
    // The list's rows are others than before: what a screen keeps by row no longer stands.
    void rowsFiltered();

private:
    RecordListModel *m_list;
    int m_groups;
    QString m_text;
    QStringList m_words;
    int m_group = ALL_GROUPS;
    std::shared_ptr<const SearchIndex> m_index;
    // Read apart from the index when the texts wait for a search; else the index's groups serve.
    std::shared_ptr<const Groups> m_rowGroups;
    // The texts to read at the merchant's first search.
    MakeIndex m_waitingIndex;
    // Dropped with a list replaced, so that what is still being read for it lands unseen.
    std::unique_ptr<QFutureWatcher<std::shared_ptr<const SearchIndex>>> m_making;
    std::unique_ptr<QFutureWatcher<std::shared_ptr<const Groups>>> m_grouping;
    QList<int> m_groupCounts;

    void startIndex(MakeIndex makeIndex);
    void forgetRows();
    void apply();
    // Every row the search matches, in order; nothing when that is not known yet.
    std::optional<std::vector<std::size_t>> matches() const;
    int groupOf(std::size_t entry) const;
    void countGroups(const std::vector<std::size_t> &matches);
};

#pragma once

#include "searchindex.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

class RecordListModel;

// The search of a list, the filter it sets on the list's model, and an optional group beside it
// (the kind of a record, chosen on a chip). The rows' searchable texts are read and folded once
// per list, on the thread pool, when the list's rows are set; a keystroke then compares folded
// texts only. The counts of each group among the search's matches are kept for the chips.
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

    explicit ListSearch(RecordListModel *list, int groups = 1, QObject *parent = nullptr);
    ~ListSearch() override;

    // The list's rows were set anew. Until their index lands, a search shows no row.
    void index(MakeIndex makeIndex);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool searching() const { return !m_words.isEmpty(); }
    int group() const { return m_group; }
    void setGroup(int group);
    bool filtering() const { return searching() || m_group != ALL_GROUPS; }
    bool ready() const { return m_index != nullptr; }
    bool noResults() const;
    QString noResultsText() const;
    // By group, among the rows the search matches (every row while there is no search); zeros
    // until the index lands.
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
    QFutureWatcher<std::shared_ptr<const SearchIndex>> m_making;
    QList<int> m_groupCounts;

    void onIndexMade();
    void apply();
    void countGroups(const std::vector<std::size_t> &matches);
};

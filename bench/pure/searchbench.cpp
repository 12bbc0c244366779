/*
 * Times the products list's search over a catalogue of 10,000 records, in two parts: making the
 * index, and answering one keystroke from it. Both start from the texts a product card shows,
 * taken from one shared catalogue that is built on first use. The floors do the least comparable
 * work: reading the cards without indexing them, and scanning texts folded beforehand for one
 * word. The keystroke run must wait for its index before the timing starts.
 */
#include "benchpairs.h"
#include "listsearch.h"
#include "productcard.h"
#include "recordlistmodel.h"
#include "searchfolding.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using Record = RecordListModel::Record;

constexpr int PRODUCTS = 10000;

// The sandbox's big catalogue, one product in fifty an iPhone spelt with the madda, kept compact
// as the app's cache keeps it.
const RecordListModel::SharedRecords &catalogue()
{
    static const RecordListModel::SharedRecords products = [] {
        Record array = Record::array();
        for (int number = 1; number <= PRODUCTS; ++number) {
            // Numbers 50, 100 and so on up to 10,000 get the iPhone name, 200 products in all. The
            // check at the end of keystrokeSearched counts on that figure.
            const std::string name = number % 50 ? "هاتف تجريبي رقم " + std::to_string(number)
                                                 : "آيفون 13 مستعمل رقم " + std::to_string(number);
            array.push_back({ { "id", number },
                { "fields",
                    { { "phone_model", name },
                        { "price", std::to_string(500 + number % 4500) },
                        { "currency", "ر.س" },
                        { "condition", number % 3 ? "جديد - ممتاز" : "مستخدم - جيد جداً" },
                        { "description", "منتج من الكتالوج الكبير لقياس أداء القوائم." } } } });
        }
        return std::make_shared<const CompactRecords>(std::move(array));
    }();
    return products;
}

// What the products list shows of a product: the texts its search reads.
QStringList cardTexts(const Record &record)
{
    // A record that makes no card gives an empty list rather than being left out, so
    // catalogueIndex still makes one add call per record, in the catalogue's order.
    const auto card = ProductCard::fromRecord(record);
    return card ? QStringList { card->title, card->price, card->details } : QStringList();
}

SearchIndex catalogueIndex()
{
    SearchIndex index;
    for (std::size_t product = 0; product < catalogue()->size(); ++product)
        index.add(cardTexts(catalogue()->at(product)));
    return index;
}

// The folded texts alone, as the floor's scan reads them.
const std::vector<QString> &foldedTexts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> folded;
        // Joined with a line break, so that a searched word can't match across the end of one text
        // and the start of the next.
        for (std::size_t product = 0; product < catalogue()->size(); ++product)
            folded.push_back(SearchFolding::fold(cardTexts(catalogue()->at(product)).join(u'\n')));
        return folded;
    }();
    return texts;
}

void catalogueIndexed(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogueIndex().size());
}

void catalogueCardsReadAlone(benchmark::State &state)
{
    for (auto _ : state) {
        for (std::size_t product = 0; product < catalogue()->size(); ++product)
            benchmark::DoNotOptimize(cardTexts(catalogue()->at(product)));
    }
}

// One keystroke on the products list: the list's search narrowed, or widened, by a letter and
// the list's rows changed to its first batch of matches.
void keystrokeSearched(benchmark::State &state)
{
    RecordListModel list(std::vector<RecordListModel::Role> { { "id",
                             [](const Record &record) { return QVariant(record["id"].dump().c_str()); } } },
        20);
    ListSearch search(&list);
    list.setRecords(catalogue());
    // Hands over the function itself, not a finished index. The index is made on the thread pool,
    // which is why the wait below follows.
    search.index(catalogueIndex);
    QElapsedTimer waited;
    waited.start();
    // Events have to be processed here for the search to become ready, as no event loop is
    // running. The wait ends after 10 seconds at the latest, and the timed loop then runs either
    // way.
    while (!search.ready() && waited.elapsed() < 10000)
        QCoreApplication::processEvents();
    bool longer = false;
    for (auto _ : state) {
        // Alternates between the two words, so that each pass changes the text and has a search to
        // do. Both are typed with a plain alef while the catalogue spells the name with a madda,
        // so they match only through folding.
        longer = !longer;
        search.setText(longer ? QStringLiteral("ايفون") : QStringLiteral("ايفو"));
        benchmark::DoNotOptimize(list.rowCount());
    }
    // 10,000 / 50 = 200. Both words match the same 200 products, so the check holds whichever of
    // them the last pass typed.
    if (list.totalCount() != PRODUCTS / 50)
        state.SkipWithError("the search did not find the iPhones");
}

void keystrokeScannedAlone(benchmark::State &state)
{
    // Folded before the loop, so that the floor times the scan and not the folding.
    const std::vector<QString> &texts = foldedTexts();
    const QString word = QStringLiteral("ايفون");
    for (auto _ : state) {
        int found = 0;
        for (const QString &text : texts)
            found += text.contains(word) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

KAVORA_BENCH_AGAINST_FLOOR(catalogueIndexed,
    catalogueCardsReadAlone,
    "the search index of 10,000 products made (on the thread pool; floor: reading their cards)",
    2);
KAVORA_BENCH_WITHIN_FRAME(keystrokeSearched,
    keystrokeScannedAlone,
    "a keystroke's search of 10,000 products, the list's rows changed to its first matches (floor: a bare scan of the "
    "folded texts)");

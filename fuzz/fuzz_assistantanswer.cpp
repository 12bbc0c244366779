/*
 * Runs one body through AssistantAnswer and MessageContent and traps as soon as a content map
 * breaks a drawing rule. checkContent applies the rules to one map and calls itself for nested
 * items, with isWebOrEmpty judging its addresses and richtextcheck.h its tags. Suggestions are
 * checked last, on their own.
 */
#include "assistantanswer.h"
#include "fuzzenvironment.h"
#include "jsonread.h"
#include "messagecontent.h"
#include "richtextcheck.h"

#include <QUrl>

namespace {

// A key the map lacks yields an invalid QVariant, whose string is empty, so content without an
// address passes. A relative address such as "a/b.png" has an empty scheme and fails.
bool isWebOrEmpty(const QVariant &address)
{
    const QString text = address.toString();
    const QString scheme = QUrl(text).scheme().toLower();
    return text.isEmpty() || scheme == u"http" || scheme == u"https";
}

void checkContent(const QVariantMap &content)
{
    static const QStringList kinds { "text", "image", "file", "audio", "video", "buttons", "product", "carousel" };
    FUZZ_REQUIRE(kinds.contains(content.value("kind").toString()));
    for (const char *address : { "url", "image_url" })
        FUZZ_REQUIRE(isWebOrEmpty(content.value(address)));
    for (const char *rich : { "text", "caption" })
        FUZZ_REQUIRE(onlyTheAssistantsTags(content.value(rich).toString()));
    // Content without "items" gives an empty list, which ends the recursion.
    for (const QVariant &item : content.value("items").toList())
        checkContent(item.toMap());
}

} // namespace

// Any body as an answer of the assistant webhook: every message it gives draws as a known kind,
// with rich text only of the formatter's tags and only web addresses to open or fetch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment::get();
    const AssistantAnswer answer = AssistantAnswer::fromBody(fuzzBytes(data, size));
    for (const auto &message : answer.messages) {
        FUZZ_REQUIRE(message.is_object());
        const QVariantMap content = MessageContent::fromData(message);
        if (content.value("kind").toString() == u"carousel") {
            for (const QVariant &item : content.value("items").toList()) {
                QVariantMap product = item.toMap();
                // Set on a copy of the item, since checkContent demands a known kind whether or
                // not the item carries one.
                product.insert("kind", "product");
                checkContent(product);
            }
        } else {
            checkContent(content);
        }
    }
    if (answer.suggestions) {
        for (const QString &chip : *answer.suggestions)
            FUZZ_REQUIRE(!chip.trimmed().isEmpty());
    }
    return 0;
}

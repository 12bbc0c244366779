#include "conversationtext.h"
#include "fuzzenvironment.h"
#include "markdowntext.h"
#include "multilinetext.h"
#include "richtextcheck.h"
#include "richtextcode.h"
#include "textnumber.h"

// Any text through the formatters of customers' and the assistant's words: the rich text holds
// only the tags the formatter writes (so no image, link or other markup the text brought), a
// link only to an http or https address, and the plain readings keep their promises.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment::get();
    const QString text = QString::fromUtf8(fuzzBytes(data, size));

    static const QStringList conversationTags { "b",
        "/b",
        "i",
        "/i",
        "s",
        "/s",
        RichTextCode::openingTag(),
        RichTextCode::closingTag(),
        "br" };
    FUZZ_REQUIRE(onlyTheseTags(ConversationText::format_markdown(text), conversationTags));
    FUZZ_REQUIRE(!ConversationText::previewLine(text).contains(u'\n'));

    const QString rich = MarkdownText::toRichText(text);
    FUZZ_REQUIRE(onlyTheAssistantsTags(rich));
    FUZZ_REQUIRE(MarkdownText::visibleLength(rich) >= 0);
    MarkdownText::visibleText(rich);

    const MultiLineText::CappedText capped = MultiLineText::capped(text);
    FUZZ_REQUIRE(text.startsWith(capped.text));
    FUZZ_REQUIRE(capped.text.toUcs4().size() <= MultiLineText::DESCRIPTION_MAX_CHARS);

    TextNumber::digitsOf(text);
    if (const auto number = TextNumber::unsignedWhole(text))
        FUZZ_REQUIRE(*number >= 0);
    TextNumber::signedWhole(text);
    return 0;
}

/*
 * Turns the JSON of one message into a flat map that a bubble can bind to, keeping no state
 * between calls. fromData settles the kind first, lets kindContent read the keys of that kind,
 * then adds the kind and the text to copy. Bubble text is cut before it becomes rich text, and an
 * address passes the web check before it enters the map.
 */
#include "messagecontent.h"

#include "jsonread.h"
#include "labeltext.h"
#include "markdowntext.h"
#include "mediarules.h"

namespace MessageContent {

namespace {

    using Json = nlohmann::ordered_json;

    QString text(const Json &data, const char *key, const QString &fallback = {})
    {
        return JsonRead::shownText(data, key, fallback);
    }

    // What a bubble draws of an answer's rich text: as much as a label shows of any outside text (the
    // plain labels cut theirs in the page). Laying out millions of characters would hold the
    // interface for minutes; the copy button keeps the whole.
    QString shown(const Json &data, const char *key, const QString &fallback = {})
    {
        return LabelText::capped(text(data, key, fallback));
    }

    // Gives the trimmed address, or an empty string when the key has no http or https address.
    QString webAddress(const Json &data, const char *key)
    {
        const QString address = text(data, key).trimmed();
        return MediaRules::isWebAddress(address) ? address : QString();
    }

    // A missing or non-array member gives an empty list, and entries that are not objects are
    // skipped: [{…}, 3, {…}] yields two entries, in their order.
    QVariantList objectEntries(const Json &data, const char *key, QVariantMap (*build)(const Json &))
    {
        QVariantList entries;
        const Json *list = JsonRead::member(data, key);
        if (!list || !list->is_array())
            return entries;
        for (const Json &entry : *list) {
            if (entry.is_object())
                entries.append(build(entry));
        }
        return entries;
    }

    // Sets its own "kind" because carousel items come straight from here and never pass through
    // fromData.
    QVariantMap product(const Json &data)
    {
        return { { "kind", "product" },
            { "product_name", text(data, "product_name", QStringLiteral("منتج")) },
            { "price", text(data, "price") },
            { "image_url", webAddress(data, "image_url") } };
    }

    // A button without a value carries its label as the value, so both keys are filled.
    QVariantMap button(const Json &entry)
    {
        const QString label = text(entry, "label", QStringLiteral("اختيار"));
        return { { "label", label }, { "value", text(entry, "value", label) } };
    }

    QVariantMap kindContent(const QString &kind, const Json &data)
    {
        if (kind == u"image")
            return { { "url", webAddress(data, "url") },
                { "caption", MarkdownText::toRichText(shown(data, "caption")) } };
        if (kind == u"file")
            return { { "filename", text(data, "filename", QStringLiteral("ملف")) },
                { "size", text(data, "size") },
                { "has_size", JsonRead::member(data, "size") != nullptr },
                { "url", webAddress(data, "url") } };
        if (kind == u"audio") {
            // A refused address is empty by now, which makes is_ogg false.
            const QString url = webAddress(data, "url");
            return { { "label", QStringLiteral("🎵 ") + text(data, "label", QStringLiteral("رسالة صوتية")) },
                { "url", url },
                { "is_ogg", MediaRules::soundFormatFor(url) == MediaRules::SoundFormat::OggVorbis } };
        }
        if (kind == u"video")
            return { { "url", webAddress(data, "url") } };
        if (kind == u"buttons")
            return { { "text", MarkdownText::toRichText(shown(data, "text")) },
                { "buttons", objectEntries(data, "buttons", button) } };
        if (kind == u"product")
            return product(data);
        if (kind == u"carousel")
            return { { "items", objectEntries(data, "items", product) } };
        // The length is counted on the already cut text, so it matches what is drawn.
        const QString rich = MarkdownText::toRichText(shown(data, "text"));
        return { { "text", rich }, { "visible_length", MarkdownText::visibleLength(rich) } };
    }

    QString kindOf(const Json &data)
    {
        // The match is exact and case-sensitive: "Image" is treated as text.
        static const QStringList kinds { "text", "image", "file", "audio", "video", "buttons", "product", "carousel" };
        const QString type = text(data, "type");
        return kinds.contains(type) ? type : QStringLiteral("text");
    }

} // namespace

QVariantMap fromData(const Json &data)
{
    const QString kind = kindOf(data);
    QVariantMap content = kindContent(kind, data);
    content.insert("kind", kind);
    // Read from data again, because the text in content is already cut and converted.
    QString copy = text(data, "text");
    if (copy.isEmpty())
        copy = text(data, "caption");
    content.insert("copy_text", copy);
    return content;
}

} // namespace MessageContent

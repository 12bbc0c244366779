/*
 * Plays the assistant with canned answers. handle() refuses an empty message, reads the context
 * and passes both to answerFor(), which picks messages by keyword first and by context second.
 * Media addresses are built on the base given to setMediaBaseUrl(), so that call has to come
 * before the first request.
 */
#include "assistantwebhook.h"

#include "jsontext.h"
#include "sandboxlog.h"

#include <algorithm>

using nlohmann::ordered_json;

namespace {

// The values are the numbers a request carries in "context_id", so they cannot be reordered
// freely.
enum Context { MAIN_DASHBOARD = 0, PRODUCT_DATABASE = 1, ADD_PRODUCT = 2, RECHARGE_BALANCE = 3 };

// Matches anywhere in the message, also inside a longer word: "file" is found in "profile". The
// words are decoded as UTF-8 because many are Arabic.
bool mentions(const QString &message, std::initializer_list<const char *> words)
{
    return std::ranges::any_of(words,
        [&message](const char *word) { return message.contains(QString::fromUtf8(word), Qt::CaseInsensitive); });
}

ordered_json text(const std::string &text) { return { { "type", "text" }, { "text", text } }; }

// Starting from array() keeps the result a JSON array even for an empty list, where a default
// value would be null.
ordered_json suggestions(std::initializer_list<const char *> chips)
{
    ordered_json list = ordered_json::array();
    for (const char *chip : chips)
        list.push_back(chip);
    return list;
}

} // namespace

void AssistantWebhook::setMediaBaseUrl(const QString &baseUrl) { m_mediaBaseUrl = baseUrl; }

// The path prefix starts with a slash, so the base URL is expected without one at its end.
std::string AssistantWebhook::media(const char *name) const
{
    return (m_mediaBaseUrl + AssistantMedia::PATH_PREFIX + QString::fromUtf8(name)).toStdString();
}

HttpResponse AssistantWebhook::handle(const ordered_json &request) const
{
    // Trimming first means a message of spaces alone is refused with 400 as well.
    const QString message = JsonText::text(request, "message").trimmed();
    if (message.isEmpty())
        return HttpResponse::json({ { "success", false }, { "error", "الرسالة فارغة." } }, 400);
    // A request without a context counts as the main dashboard. An unknown number such as 9
    // matches no context branch and gets the general answer.
    const int context = int(JsonText::wholeNumber(request, "context_id").value_or(MAIN_DASHBOARD));
    qCInfo(lcSandbox) << "assistant message in context" << context;
    return HttpResponse::json(answerFor(message, context, request));
}

ordered_json AssistantWebhook::answerFor(const QString &message, int context, const ordered_json &request) const
{
    // The pieces are built anew for each request, since their addresses depend on the current base
    // URL; the branches below then choose among them.
    const ordered_json image
        = { { "type", "image" }, { "url", media("banner.png") }, { "caption", "هذه **صورة** توضيحية لمتجرك." } };
    const ordered_json file = { { "type", "file" },
        { "url", media("guide.txt") },
        { "filename", "دليل Kavora المختصر.txt" },
        { "size", "1 KB" } };
    const ordered_json audio = { { "type", "audio" }, { "url", media("voice.mp3") }, { "label", "شرح صوتي قصير" } };
    const ordered_json video = { { "type", "video" }, { "url", media("intro-video") } };
    // The last button has a label but no "value", so a client has to cope with both forms. The
    // values of the other two contain a package keyword, so sending one back leads to the package
    // branch again.
    const ordered_json packages = { { "type", "buttons" },
        { "text", "اختر الباقة التي تريد معرفة تفاصيلها:" },
        { "buttons",
            ordered_json::array({ { { "label", "الباقة الأساسية" }, { "value", "ما تفاصيل الباقة الأساسية؟" } },
                { { "label", "الباقة المتقدمة" }, { "value", "ما تفاصيل الباقة المتقدمة؟" } },
                { { "label", "شحن محادثات" } } }) } };
    const auto product = [this](const char *name, const char *price, const char *picture) {
        return ordered_json { { "type", "product" },
            { "product_name", name },
            { "price", price },
            { "image_url", media(picture) } };
    };
    const ordered_json carousel = { { "type", "carousel" },
        { "items",
            ordered_json::array({ product("سماعة لاسلكية", "25,000 ريال", "product-1.png"),
                product("شاحن سريع", "8,000 ريال", "product-2.png"),
                product("غطاء حماية", "3,500 ريال", "product-3.png") }) } };
    const ordered_json markdown = text("إليك ملخص متجرك اليوم:\n**3 طلبات جديدة** و*شكوى واحدة* بانتظارك.\n"
                                       "راجع `لوحة التحكم` أو اقرأ [دليل البدء](https://kavora.example/guide) "
                                       "أو زر https://kavora.example/help.");

    // The first matching branch wins, so order matters: a message with both "picture" and "file"
    // gets the picture. Keywords also come before context, so asking for a video on the recharge
    // screen still gives the video. The suggestion chips set at the end contain keywords from
    // these branches; change a chip and its keyword together.
    ordered_json answer = ordered_json::array();
    if (mentions(message, { "كل الأنواع", "all kinds", "everything" }))
        answer = { markdown,
            image,
            file,
            audio,
            video,
            packages,
            product("هاتف ذكي", "120,000 ريال", "product-1.png"),
            carousel };
    else if (mentions(message, { "صورة", "image", "picture" }))
        answer = { image };
    else if (mentions(message, { "ملف", "file", "دليل" }))
        answer = { file };
    else if (mentions(message, { "صوت", "audio", "voice" }))
        answer = { audio };
    else if (mentions(message, { "فيديو", "video" }))
        answer = { video };
    else if (mentions(message, { "باقة", "باقات", "الباقات", "رصيد", "package" }))
        answer = { text("لدينا باقات تناسب حجم متجرك، والرصيد يُحتسب بعدد المحادثات التي يرد عليها الموظف الذكي."),
            packages };
    else if (mentions(message, { "منتجات", "الأكثر مبيعا", "carousel", "products" }))
        answer = { text("هذه أكثر منتجاتك مشاهدة هذا الأسبوع:"), carousel };
    else if (context == PRODUCT_DATABASE || context == ADD_PRODUCT) {
        // The contains() test has to come first, because operator[] on a const JSON object
        // requires the key to exist. A pointer avoids copying the product and can express its
        // absence.
        const ordered_json *target = request.contains("target_product") ? &request["target_product"] : nullptr;
        const QString name = target ? JsonText::text(*target, "product_name") : QString();
        // A missing product and one without a name both fall back to the same general wording,
        // used in the post and on the card.
        const std::string shown = name.isEmpty() ? std::string("منتجك") : name.toStdString();
        // The price's c_str() points into a temporary string that lives until this statement ends,
        // by which time product() has copied it into JSON. Held in a pointer variable beforehand,
        // it would dangle.
        answer = { text("✨ **" + shown
                       + "** خيار رائع لعملائك!\nجرّب هذا المنشور:\n*اطلبه الآن واستمتع بالتوصيل "
                         "السريع.*"),
            product(shown.c_str(),
                target ? JsonText::text(*target, "price").toStdString().c_str() : "",
                "product-2.png") };
    } else if (context == RECHARGE_BALANCE)
        answer = { text("يُحسب الرصيد بعدد المحادثات، ويمكنك الترقية في أي وقت."), packages };
    else
        answer = { markdown };

    // Chips go on the last message only, and back() needs a non-empty list, so every branch above
    // has to supply at least one message. The context alone picks the chips: a picture asked for
    // on the recharge screen still comes with the recharge questions.
    answer.back()["suggestion"] = context == RECHARGE_BALANCE
        ? suggestions({ "كم أسعار الباقات؟", "كيف أشحن رصيدي؟" })
        : suggestions({ "أرني صورة", "أرسل لي ملف الدليل", "شرح صوتي", "أرني أكثر المنتجات مبيعا" });
    return answer;
}

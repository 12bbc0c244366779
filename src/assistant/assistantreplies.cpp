/*
 * Builds the app's own chat messages in JSON: a plain text greeting, and two failure notices that
 * share retryMessage and differ only in their wording.
 */
#include "assistantreplies.h"

#include "jsonread.h"

namespace AssistantReplies {

namespace {
    Json retryMessage(const QString &text, const QString &lastSentText)
    {
        // The button shows the retry label but carries the last sent text as its value.
        // Json::array is spelled out so that the single button stays inside a list.
        return Json { { "type", "buttons" },
            { "text", JsonRead::toStdString(text) },
            { "buttons",
                Json::array({ Json { { "label", JsonRead::toStdString(RETRY_LABEL) },
                    { "value", JsonRead::toStdString(lastSentText) } } }) } };
    }
}

Json welcome()
{
    return Json { { "type", "text" },
        { "text",
            "مرحباً، أنا Movari AI.\nأساعدك في محتوى المنتجات، الطلبات، وأسئلة متجرك.\n\nاختر اقتراحاً سريعاً أو اكتب "
            "رسالتك مباشرة." } };
}

Json connectionFailure(const QString &lastSentText)
{
    return retryMessage(QStringLiteral("عذراً، حدث خطأ في الاتصال بالخادم. تأكد من اتصالك بالإنترنت وحاول مرة أخرى."),
        lastSentText);
}

Json timeout(const QString &lastSentText)
{
    return retryMessage(QStringLiteral("⏳ استغرق الرد وقتاً أطول من المعتاد. تأكد من اتصالك بالإنترنت وحاول مرة أخرى."),
        lastSentText);
}

} // namespace AssistantReplies

/*
 * Turns a webhook answer into messages to show and chips to offer. fromBody parses the bytes,
 * brings an array or a single object to one list, and passes each element through
 * normaliseElement, which returns an object whatever it was given. It then takes "suggestion" off
 * that object and drops a text message that is blank. A body that is neither array nor object
 * skips these steps and becomes plain text, so a picture address sent that way stays text.
 */
#include "assistantanswer.h"

#include "jsonread.h"

#include <algorithm>
#include <array>

namespace {

using Json = AssistantAnswer::Json;

Json textMessage(const QString &text) { return Json { { "type", "text" }, { "text", JsonRead::toStdString(text) } }; }

// An http or https address ending in a picture's extension, in any case. Read without a regular
// expression: every text of an answer is tested, and most are no address at all.
bool isPictureAddress(const QString &text)
{
    if (!text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    static constexpr std::array<const char *, 4> extensions { ".png", ".jpg", ".jpeg", ".webp" };
    return std::any_of(extensions.begin(), extensions.end(), [&](const char *extension) {
        return text.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
    });
}

// An element's text form: a string as it is, null as nothing, anything else as its JSON text.
QString textForm(const Json &value)
{
    if (value.is_string())
        return JsonRead::toQString(value.get_ref<const std::string &>());
    if (value.is_null())
        return {};
    return JsonRead::dumpText(value);
}

bool isBlankText(const Json &message)
{
    // A message without "type" counts as text. Other types are never blank here, so a "buttons"
    // message with an empty text is kept.
    return JsonRead::text(message, "type", QStringLiteral("text")) == u"text"
        && JsonRead::text(message, "text", {}).trimmed().isEmpty();
}

} // namespace

Json AssistantAnswer::normaliseElement(Json element)
{
    // A nested array or a number becomes text through textForm; null becomes an empty text, which
    // fromBody then drops.
    Json message = element.is_object() ? std::move(element) : textMessage(textForm(element));
    const QString type = JsonRead::text(message, "type", QStringLiteral("text"));
    if (type != u"text")
        return message;
    const QString address = JsonRead::text(message, "text", {}).trimmed();
    if (!isPictureAddress(address))
        return message;
    // The object is changed in place, so its other members, "suggestion" among them, survive for
    // fromBody to read. A caption it already had is emptied.
    message.erase("text");
    message["type"] = "image";
    message["url"] = JsonRead::toStdString(address);
    message["caption"] = "";
    return message;
}

QStringList AssistantAnswer::suggestionTexts(const Json &list)
{
    QStringList texts;
    if (!list.is_array())
        return texts;
    for (const Json &entry : list) {
        const QString text = textForm(entry).trimmed();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

AssistantAnswer AssistantAnswer::fromBody(const QByteArray &body)
{
    AssistantAnswer answer;
    auto parsed = JsonRead::parse(body);
    if (!parsed || !(parsed->is_array() || parsed->is_object())) {
        // The raw body is shown, not the parsed value: a JSON string keeps its quotes.
        Json message = textMessage(QString::fromUtf8(body));
        if (!isBlankText(message))
            answer.messages.push_back(std::move(message));
        return answer;
    }
    // Each element is moved on from the parsed answer, never copied.
    std::vector<Json> elements;
    if (parsed->is_array()) {
        elements.reserve(parsed->size());
        for (Json &element : *parsed)
            elements.push_back(std::move(element));
    } else {
        elements.push_back(std::move(*parsed));
    }
    for (Json &element : elements) {
        Json message = normaliseElement(std::move(element));
        // Chips are read before the blank test, so an element that brings only suggestions still
        // sets them although its message is dropped. The pointer looks into the message, so the
        // erase has to come last.
        if (const Json *suggestion = JsonRead::member(message, "suggestion")) {
            if (suggestion->is_array() && !suggestion->empty())
                answer.suggestions = suggestionTexts(*suggestion);
            message.erase("suggestion");
        }
        if (!isBlankText(message))
            answer.messages.push_back(std::move(message));
    }
    return answer;
}

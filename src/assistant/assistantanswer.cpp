#include "assistantanswer.h"

#include "jsonread.h"

#include <QRegularExpression>

namespace {

using Json = AssistantAnswer::Json;

Json textMessage(const QString &text) { return Json { { "type", "text" }, { "text", JsonRead::toStdString(text) } }; }

bool isPictureAddress(const QString &text)
{
    static const QRegularExpression picture(QStringLiteral("^https?://.*\\.(png|jpg|jpeg|webp)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return picture.match(text).hasMatch();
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

} // namespace

Json AssistantAnswer::normaliseElement(const Json &element)
{
    Json message = element.is_object() ? element : textMessage(textForm(element));
    const QString type = JsonRead::text(message, "type", QStringLiteral("text"));
    if (type != u"text")
        return message;
    const QString address = JsonRead::text(message, "text", {}).trimmed();
    if (!isPictureAddress(address))
        return message;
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
    const auto parsed = JsonRead::parse(body);
    if (!parsed || !(parsed->is_array() || parsed->is_object())) {
        answer.messages.push_back(textMessage(QString::fromUtf8(body)));
        return answer;
    }
    const std::vector<Json> elements = parsed->is_array() ? parsed->get<std::vector<Json>>() : std::vector { *parsed };
    for (const Json &element : elements) {
        Json message = normaliseElement(element);
        if (const Json *suggestion = JsonRead::member(message, "suggestion")) {
            if (suggestion->is_array() && !suggestion->empty())
                answer.suggestions = suggestionTexts(*suggestion);
            message.erase("suggestion");
        }
        answer.messages.push_back(std::move(message));
    }
    return answer;
}

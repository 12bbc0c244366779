#pragma once

#include "assistantmedia.h"
#include "httpresponse.h"

#include <QString>

#include <nlohmann/json.hpp>

// The assistant webhook. It stands in for the assistant with canned answers chosen by words of the
// merchant's message and by the context the app was opened in, so every message kind the app
// draws can be seen: text with Markdown, image, file, audio, video, buttons, product, carousel,
// with suggestions on the last message.
class AssistantWebhook {
public:
    void setMediaBaseUrl(const QString &baseUrl);

    HttpResponse handle(const nlohmann::ordered_json &request) const;

private:
    QString m_mediaBaseUrl;

    nlohmann::ordered_json answerFor(const QString &message, int context, const nlohmann::ordered_json &request) const;
    std::string media(const char *name) const;
};

#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The messages the app itself adds to the conversation as the assistant's.
namespace AssistantReplies {

using Json = nlohmann::ordered_json;

inline const QString RETRY_LABEL = QStringLiteral("إعادة المحاولة 🔄");

// Shown once per history, when the conversation is empty.
Json welcome();
// After a failed request and after the time-out: a "buttons" message whose one button sends
// the last text again. Stored like any message, so the retry works after a restart too.
Json connectionFailure(const QString &lastSentText);
Json timeout(const QString &lastSentText);

} // namespace AssistantReplies

#pragma once

#include <QByteArray>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// A successful answer of the assistant webhook read as the messages to show, in order, with
// the "suggestion" lists taken off them.
struct AssistantAnswer {
    using Json = nlohmann::ordered_json;

    std::vector<Json> messages;
    // The chips to show instead of the current ones: from the last element that carried a
    // non-empty "suggestion" list, blanks dropped (so it may be empty: every chip goes).
    // Nothing when no element carried such a list: the chips stay.
    std::optional<QStringList> suggestions;

    // An array gives one message per element, an object one message, anything else (not JSON,
    // a bare string or number) one text message of the whole body text. A text message with
    // nothing to read (a null element, a blank text, an object that only brings suggestions)
    // gives no message: it would draw an empty bubble.
    static AssistantAnswer fromBody(const QByteArray &body);
    // A string becomes a text message, an object is copied, any other value becomes a text
    // message of its JSON text; a text that is only a picture address becomes an image message.
    static Json normaliseElement(Json element);
    static QStringList suggestionTexts(const Json &list);
};

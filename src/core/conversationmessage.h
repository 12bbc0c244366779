#pragma once

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

// One message of a customer conversation as the merchant-chat webhook sends it. Every field is read
// leniently: a number in a text field reads as the text it was written as, a field of another kind
// counts as absent.
namespace ConversationMessage {

using Json = nlohmann::ordered_json;

enum class Sender { Customer, Ai, Merchant };

// A field as the readers below take it: its value when it is a text or a number, else nothing.
const Json *presentField(const Json &message, const char *key);
// The field text() reads; previewText() reads previewField().
const Json *textField(const Json &message);
const Json *previewField(const Json &message);

// Stripped of blanks; empty when the message names no customer.
QString customerId(const Json &message);
// "text", else "message", else "massge" (the backend has sent all three).
QString text(const Json &message);
// What a contact row previews: "text", else "massge".
QString previewText(const Json &message);
QString imageUrl(const Json &message);
QString createdAt(const Json &message);
Sender sender(const Json &message);
// An ISO 8601 date and time, taken as UTC when it names no zone; invalid when the text does not read as one.
QDateTime readUtcTime(const QString &text);
// "created_at" as milliseconds since the epoch, read as UTC when it names no zone; 0 when it does not read.
qint64 createdAtMs(const Json &message);
// A message with neither text nor picture has nothing to draw, though it still counts for its customer.
bool hasContent(const Json &message);

} // namespace ConversationMessage

/*
 * Opens the chat without extra data by passing on an empty JSON object.
 */
#include "assistantentry.h"

#include <nlohmann/json.hpp>

void AssistantEntry::open_chat(Context context) { open_chat(context, nlohmann::ordered_json::object()); }

#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The answer to "get_chat". The backend has answered in several shapes over time; every one of
// them gives the switch state, the attraction message and a list of conversation messages.
struct ChatAnswer {
    using Json = nlohmann::ordered_json;

    bool employee_active = true;
    QString attraction_message;
    Json messages = Json::array();

    static ChatAnswer read(const Json &answer);
    static Json extractMessages(const Json &answer);
};

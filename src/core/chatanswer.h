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

    // Both take the answer by value: a caller done with it moves it in, so the messages of a big
    // answer are moved out instead of copied.
    static ChatAnswer read(Json answer);
    static Json extractMessages(Json answer);
};

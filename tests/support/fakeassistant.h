#pragma once

#include "assistantentry.h"

#include <nlohmann/json.hpp>

// The assistant overlay as a screen sees it: whether it is open, and what it was opened with.
struct FakeAssistant : AssistantEntry {
    bool open = false;
    Context context = MAIN_DASHBOARD;
    nlohmann::ordered_json extra;
    qreal room = 0;

    using AssistantEntry::open_chat;
    bool is_open() const override { return open; }
    qreal launcher_room() const override { return room; }
    void open_chat(Context openedFrom, const nlohmann::ordered_json &data) override
    {
        context = openedFrom;
        extra = data;
        open = true;
        emit openChanged();
    }
    void close_chat() override
    {
        open = false;
        emit openChanged();
    }
};

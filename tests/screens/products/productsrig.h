#pragma once

#include "assistantentry.h"
#include "productcard.h"
#include "productscontroller.h"
#include "servicerig.h"

#include <QSignalSpy>
#include <memory>
#include <nlohmann/json.hpp>

// The assistant overlay as a screen sees it: what it was opened with.
struct FakeAssistant : AssistantEntry {
    bool open = false;
    Context context = MAIN_DASHBOARD;
    nlohmann::ordered_json extra;

    bool is_open() const override { return open; }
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

// The products list on a signed-in merchant's client, its time moved by hand.
template <typename Base> struct ProductsRigOf : Base {
    FakeAssistant assistant;
    std::unique_ptr<ProductsController> screen;

    using Base::Base;

    void start()
    {
        this->transition.setOverlay(&assistant);
        screen = std::make_unique<ProductsController>();
        this->wire(*screen);
        screen->setChat(&assistant);
        screen->setViewSize({ 412, 860 });
        screen->start();
    }

    // Loads the data cache before the screen starts, as the dashboard leaves it.
    bool loadStore()
    {
        QSignalSpy loaded(this->api.get(), &ApiManager::global_data_updated);
        this->api->fetch_all_data_to_cache(true);
        return loaded.wait(5000) && loaded.constFirst().constFirst().toBool();
    }

    int rows() const { return screen->products()->rowCount(); }
    std::optional<qint64> productIdAt(int row) const
    {
        const auto *record = screen->products()->recordAt(row);
        return record ? ProductCard::productIdOf(*record) : std::nullopt;
    }
};

using ProductsRig = ProductsRigOf<ServiceRig>;

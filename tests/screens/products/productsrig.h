#pragma once

#include "productcard.h"
#include "productscontroller.h"
#include "servicerig.h"

#include <QSignalSpy>
#include <memory>
#include <nlohmann/json.hpp>

// The products list on a signed-in merchant's client, its time moved by hand.
template <typename Base> struct ProductsRigOf : Base {
    std::unique_ptr<ProductsController> screen;

    using Base::Base;

    void start()
    {
        this->transition.setOverlay(&this->assistant);
        screen = std::make_unique<ProductsController>();
        this->wire(*screen);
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
        const auto record = screen->products()->recordAt(row);
        return record ? ProductCard::productIdOf(*record) : std::nullopt;
    }
};

using ProductsRig = ProductsRigOf<ServiceRig>;

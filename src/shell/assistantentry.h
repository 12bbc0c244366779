#pragma once

#include "overlaylayer.h"

#include <QObject>
#include <nlohmann/json_fwd.hpp>

// What a screen may ask of the assistant overlay that lies above every screen. Screens reach the
// assistant through this face alone, so none of them depends on the assistant's own library.
class AssistantEntry : public QObject, public OverlayLayer {
    Q_OBJECT
    Q_PROPERTY(bool is_open READ is_open NOTIFY openChanged)
    // The height a page keeps free at its end, so that the floating button in its corner covers
    // nothing once the page is scrolled to its end: 0 on screens that show no button.
    Q_PROPERTY(qreal launcher_room READ launcher_room NOTIFY launcherChanged)
public:
    // Where the assistant was opened from; the backend reads it as a number.
    enum Context {
        MAIN_DASHBOARD = 0,
        PRODUCT_DATABASE = 1,
        ADD_PRODUCT = 2,
        RECHARGE_BALANCE = 3,
    };
    Q_ENUM(Context)

    using QObject::QObject;

    virtual bool is_open() const = 0;
    virtual qreal launcher_room() const = 0;
    // The extra data keeps its keys in the order given (a product's five keys, say).
    virtual void open_chat(Context context, const nlohmann::ordered_json &extra) = 0;
    Q_INVOKABLE void open_chat(Context context);
    Q_INVOKABLE virtual void close_chat() = 0;

    bool isOverlayOpen() const override { return is_open(); }
    void closeOverlay() override { close_chat(); }

signals:
    void openChanged();
    void launcherChanged();
};

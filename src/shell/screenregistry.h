#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

// Screen ids and the pages that draw them. The ids are what screens name when they leave for
// another; which page draws each is the app's table, handed in.
class ScreenRegistry {
public:
    static constexpr auto SPLASH = "splash_screen";
    static constexpr auto LOGIN = "scenes/login_screen";
    static constexpr auto LINKING = "scenes/qrcode";
    static constexpr auto STATUS_CHECKER = "scenes/status_checker";
    static constexpr auto DASHBOARD = "scenes/merchant_dashboard_screen";
    static constexpr auto PROFILE_EDITOR = "scenes/ubdet";
    static constexpr auto PRODUCTS = "scenes/products_database_screen";
    static constexpr auto ADD_PRODUCT = "scenes/add_product_screen";
    static constexpr auto COMPLAINTS = "scenes/complaints_screen";
    static constexpr auto RECHARGE = "scenes/recharge_screen";
    static constexpr auto CHAT_VIEWER = "scenes/merchant_chat_viewer";

    struct Entry {
        QString id;
        QUrl page;
    };

    explicit ScreenRegistry(std::vector<Entry> entries);

    bool contains(const QString &id) const;
    QUrl pageFor(const QString &id) const;
    QStringList ids() const;

private:
    std::vector<Entry> m_entries;
};

#include "screenregistry.h"

namespace {

// A page in its screen's QML module, by the module's folder under the import path.
QUrl screenPage(const char *module, const char *page)
{
    return { QStringLiteral("qrc:/qt/qml/Kavora/Screens/%1/%2").arg(QLatin1String(module), QLatin1String(page)) };
}

} // namespace

ScreenRegistry::ScreenRegistry()
    : m_entries {
        { SPLASH, screenPage("Splash", "SplashScreen.qml") },
        { LOGIN, screenPage("Login", "LoginScreen.qml") },
        { LINKING, screenPage("Linking", "LinkingScreen.qml") },
        { STATUS_CHECKER, screenPage("StatusChecker", "StatusCheckerScreen.qml") },
        { DASHBOARD, screenPage("Dashboard", "DashboardScreen.qml") },
        { PROFILE_EDITOR, screenPage("Profile", "StoreProfileScreen.qml") },
        { PRODUCTS, screenPage("Products", "ProductsScreen.qml") },
        { ADD_PRODUCT, screenPage("AddProduct", "AddProductScreen.qml") },
        { COMPLAINTS, screenPage("Complaints", "ComplaintsScreen.qml") },
        { RECHARGE, screenPage("Recharge", "RechargeScreen.qml") },
        { CHAT_VIEWER, screenPage("Conversations", "ConversationViewerScreen.qml") },
    }
{
}

bool ScreenRegistry::contains(const QString &id) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&id](const Entry &entry) { return entry.id == id; });
}

QUrl ScreenRegistry::pageFor(const QString &id) const
{
    for (const Entry &entry : m_entries) {
        if (entry.id == id)
            return entry.page;
    }
    return {};
}

QStringList ScreenRegistry::ids() const
{
    QStringList ids;
    for (const Entry &entry : m_entries)
        ids.append(entry.id);
    return ids;
}

/*
 * Builds the table that ties each screen id to the address of its QML page; the scene transition
 * is constructed from it, and the self-test walks its ids.
 */
#include "appscreens.h"

namespace {

// A page in its screen's QML module, by the module's folder under the import path.
QUrl screenPage(const char *module, const char *page)
{
    // "Splash" and "SplashScreen.qml" give qrc:/qt/qml/Kavora/Screens/Splash/SplashScreen.qml.
    return { QStringLiteral("qrc:/qt/qml/Kavora/Screens/%1/%2").arg(QLatin1String(module), QLatin1String(page)) };
}

} // namespace

ScreenRegistry AppScreens::registry()
{
    // Folder and file names need not follow the id: PROFILE_EDITOR opens StoreProfileScreen.qml in
    // Profile, and CHAT_VIEWER opens a page in Conversations.
    return ScreenRegistry({
        { ScreenRegistry::SPLASH, screenPage("Splash", "SplashScreen.qml") },
        { ScreenRegistry::LOGIN, screenPage("Login", "LoginScreen.qml") },
        { ScreenRegistry::LINKING, screenPage("Linking", "LinkingScreen.qml") },
        { ScreenRegistry::STATUS_CHECKER, screenPage("StatusChecker", "StatusCheckerScreen.qml") },
        { ScreenRegistry::DASHBOARD, screenPage("Dashboard", "DashboardScreen.qml") },
        { ScreenRegistry::PROFILE_EDITOR, screenPage("Profile", "StoreProfileScreen.qml") },
        { ScreenRegistry::PRODUCTS, screenPage("Products", "ProductsScreen.qml") },
        { ScreenRegistry::ADD_PRODUCT, screenPage("AddProduct", "AddProductScreen.qml") },
        { ScreenRegistry::COMPLAINTS, screenPage("Complaints", "ComplaintsScreen.qml") },
        { ScreenRegistry::RECHARGE, screenPage("Recharge", "RechargeScreen.qml") },
        { ScreenRegistry::CHAT_VIEWER, screenPage("Conversations", "ConversationViewerScreen.qml") },
    });
}

#include "screenregistry.h"

namespace {

QUrl screenPage(const char *relativePath)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kavora/Screens/") + QString::fromLatin1(relativePath));
}

// A screen still to be built shows its id on a plain page.
QUrl pendingPage(const char *id)
{
    QUrl url = screenPage("PendingScreen.qml");
    url.setFragment(QString::fromLatin1(id));
    return url;
}

} // namespace

ScreenRegistry::ScreenRegistry()
    : m_entries {
        { SPLASH, screenPage("splash/SplashScreen.qml") },
        { LOGIN, screenPage("login/LoginScreen.qml") },
        { LINKING, screenPage("linking/LinkingScreen.qml") },
        { STATUS_CHECKER, screenPage("statuschecker/StatusCheckerScreen.qml") },
        { DASHBOARD, screenPage("dashboard/DashboardScreen.qml") },
        { PROFILE_EDITOR, pendingPage(PROFILE_EDITOR) },
        { PRODUCTS, pendingPage(PRODUCTS) },
        { ADD_PRODUCT, pendingPage(ADD_PRODUCT) },
        { COMPLAINTS, pendingPage(COMPLAINTS) },
        { RECHARGE, pendingPage(RECHARGE) },
        { CHAT_VIEWER, pendingPage(CHAT_VIEWER) },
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

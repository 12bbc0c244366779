#include "movariaichat.h"

#include "pauseflag.h"

#include <QJSEngine>

MovariAiChat::MovariAiChat(ApiManager *api, SceneTransition *transition, PauseFlag *pause, QObject *parent)
    : AssistantEntry(parent)
    , m_api(api)
    , m_transition(transition)
    , m_pause(pause)
{
}

void MovariAiChat::open_chat(Context context, const nlohmann::ordered_json &)
{
    m_context = context;
    m_open = true;
    if (m_pause)
        m_pause->setPaused(true);
    emit openChanged();
}

void MovariAiChat::close_chat()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_pause)
        m_pause->setPaused(false);
    emit openChanged();
}

MovariAiChat *MovariAiChatSingleton::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

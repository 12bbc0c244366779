#pragma once

#include "assistantentry.h"

#include <QObject>
#include <QtQml/qqml.h>

class ApiManager;
class PauseFlag;
class SceneTransition;

// The assistant overlay above every screen. While it is open the app below is paused.
class MovariAiChat : public AssistantEntry {
    Q_OBJECT
    Q_PROPERTY(int current_context READ current_context NOTIFY openChanged)
public:
    MovariAiChat(ApiManager *api, SceneTransition *transition, PauseFlag *pause, QObject *parent = nullptr);

    bool is_open() const override { return m_open; }
    int current_context() const { return m_context; }

    using AssistantEntry::open_chat;
    void open_chat(Context context, const nlohmann::ordered_json &extra) override;
    void close_chat() override;

private:
    ApiManager *m_api;
    SceneTransition *m_transition;
    PauseFlag *m_pause;
    bool m_open = false;
    Context m_context = MAIN_DASHBOARD;
};

struct MovariAiChatSingleton {
    Q_GADGET
    QML_FOREIGN(MovariAiChat)
    QML_SINGLETON
    QML_NAMED_ELEMENT(MovariAiChat)
public:
    static inline MovariAiChat *s_instance = nullptr;
    static MovariAiChat *create(class QQmlEngine *, class QJSEngine *);
};

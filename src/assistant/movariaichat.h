#pragma once

#include "overlaylayer.h"

#include <QObject>
#include <QtQml/qqml.h>

class ApiManager;
class PauseFlag;
class SceneTransition;

// The assistant overlay above every screen. While it is open the app below is paused.
class MovariAiChat : public QObject, public OverlayLayer {
    Q_OBJECT
    Q_PROPERTY(bool is_open READ is_open NOTIFY openChanged)
    Q_PROPERTY(QString context READ context NOTIFY openChanged)
public:
    MovariAiChat(ApiManager *api, SceneTransition *transition, PauseFlag *pause, QObject *parent = nullptr);

    bool is_open() const { return m_open; }
    QString context() const { return m_context; }

    Q_INVOKABLE void open_chat(const QString &context);
    Q_INVOKABLE void close_chat();

    bool isOverlayOpen() const override { return m_open; }
    void closeOverlay() override { close_chat(); }

signals:
    void openChanged();

private:
    ApiManager *m_api;
    SceneTransition *m_transition;
    PauseFlag *m_pause;
    bool m_open = false;
    QString m_context;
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

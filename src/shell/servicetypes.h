#pragma once

#include "apimanager.h"
#include "assistantentry.h"
#include "clock.h"
#include "downloadservice.h"
#include "notificationmanager.h"
#include "pauseflag.h"
#include "platform.h"
#include "scenetransition.h"

#include <QtQml/qqml.h>

// The services' types as QML reads them through AppServices, so that tooling checks every binding
// on them. QML never makes one: the app builds them all.
struct ApiManagerForeign {
    Q_GADGET
    QML_FOREIGN(ApiManager)
    QML_ANONYMOUS
};

struct NotificationManagerForeign {
    Q_GADGET
    QML_FOREIGN(NotificationManager)
    QML_ANONYMOUS
};

struct PlatformForeign {
    Q_GADGET
    QML_FOREIGN(Platform)
    QML_ANONYMOUS
};

struct ClockForeign {
    Q_GADGET
    QML_FOREIGN(Clock)
    QML_ANONYMOUS
};

struct PauseFlagForeign {
    Q_GADGET
    QML_FOREIGN(PauseFlag)
    QML_ANONYMOUS
};

struct DownloadServiceForeign {
    Q_GADGET
    QML_FOREIGN(DownloadService)
    QML_ANONYMOUS
};

struct AssistantEntryForeign {
    Q_GADGET
    QML_FOREIGN(AssistantEntry)
    QML_ANONYMOUS
};

struct SceneTransitionForeign {
    Q_GADGET
    QML_FOREIGN(SceneTransition)
    QML_ANONYMOUS
};

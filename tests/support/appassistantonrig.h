#pragma once

#include "movariaichat.h"
#include "networkhttpchannel.h"
#include "screenregistry.h"
#include "servicerig.h"

// The app's own assistant handed to a rig's screens in place of the fake, on the screen of the
// test's choice: a page harness on the rig then draws the assistant's overlay above the page, with
// the floating button on the screens that show one. For page tests that link the app.
struct AppAssistantOnRig {
    ServiceRig &rig;
    MovariAiChat chat;

    AppAssistantOnRig(ServiceRig &onRig, const char *screen)
        : rig(onRig)
        , chat(servicesOf(onRig, screen))
    {
        rig.chat = &chat;
        rig.assistantAbovePages = true;
        rig.transition.setOverlay(&chat);
    }
    ~AppAssistantOnRig()
    {
        rig.transition.setOverlay(nullptr);
        rig.assistantAbovePages = false;
        rig.chat = &rig.assistant;
    }
    AppAssistantOnRig(const AppAssistantOnRig &) = delete;
    AppAssistantOnRig &operator=(const AppAssistantOnRig &) = delete;

private:
    // The screen is the current one before the assistant starts, as the app's start leaves it.
    static MovariAiChat::Services servicesOf(ServiceRig &rig, const char *screen)
    {
        rig.transition.replace_scene(QString::fromLatin1(screen));
        return { rig.api.get(),
            &rig.transition,
            &rig.pause,
            &rig.clock,
            &rig.platform,
            QUrl(rig.api->settings().MOVARI_WEBHOOK_URL),
            [&rig] { return new NetworkHttpChannel(&rig.network); } };
    }
};

#pragma once

#include "httpresponse.h"

#include <QString>

// The pictures, the sound and the documents that the assistant's demo answers point at,
// made on the fly so the sandbox needs no media files: GET /assistant/media/<name>.
class AssistantMedia {
public:
    static constexpr auto PATH_PREFIX = "/assistant/media/";

    static HttpResponse file(const QString &name);

private:
    static QByteArray silentMp3(int frames);
};

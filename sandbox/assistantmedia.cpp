/*
 * Answers a media name with content built in memory: pictures made from two colours, a silent MP3,
 * a short text and an HTML page. The names are the ones AssistantWebhook puts in its addresses, so
 * a name changed on one side has to change on the other.
 */
#include "assistantmedia.h"

#include "demoimage.h"

#include <QHash>

namespace {
// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, mono: 417 bytes a frame, 1152 samples (26 ms).
constexpr char mp3FrameHeader[] = { char(0xFF), char(0xFB), char(0x90), char(0xC4) };
// From 144 * 128000 / 44100 = 417.96, rounded down for a frame without a padding byte.
constexpr int mp3FrameBytes = 417;

struct Picture {
    QColor from;
    QColor to;
};

// Built on the first call and kept, so the iterators that file() takes from separate calls belong
// to the same hash.
const QHash<QString, Picture> &pictures()
{
    static const QHash<QString, Picture> all {
        { "banner.png", { QColor("#1e40af"), QColor("#38bdf8") } },
        { "product-1.png", { QColor("#f97316"), QColor("#facc15") } },
        { "product-2.png", { QColor("#16a34a"), QColor("#a3e635") } },
        { "product-3.png", { QColor("#7c3aed"), QColor("#f472b6") } },
    };
    return all;
}
}

HttpResponse AssistantMedia::file(const QString &name)
{
    if (const auto picture = pictures().find(name); picture != pictures().end())
        return HttpResponse::bytes(DemoImage::png(picture->from, picture->to), "image/png");
    // 77 frames * 1152 samples / 44100 Hz is about 2 seconds, in 77 * 417 = 32109 bytes.
    if (name == u"voice.mp3")
        return HttpResponse::bytes(silentMp3(77), "audio/mpeg");
    if (name == u"guide.txt")
        return HttpResponse::text(QStringLiteral("دليل Kavora المختصر\n1. أضف منتجاتك.\n2. فعّل الموظف الذكي.\n"
                                                 "3. تابع الطلبات والشكاوى من لوحة التحكم.\n")
                                      .toUtf8());
    if (name == u"intro-video")
        return HttpResponse::html(QStringLiteral("<html><body><h1>فيديو تعريفي (محاكاة)</h1></body></html>"));
    return HttpResponse::json({ { "success", false }, { "error", "not found" } }, 404);
}

// Frames whose side information is all zero decode as silence: a valid sound file without an encoder.
QByteArray AssistantMedia::silentMp3(int frames)
{
    QByteArray frame(mp3FrameBytes, '\0');
    // Overwrites the first four zero bytes instead of inserting, so the frame keeps its length and
    // the next header falls where a decoder looks for it. The size is passed because the header
    // array has no terminating zero.
    frame.replace(0, qsizetype(sizeof mp3FrameHeader), QByteArray(mp3FrameHeader, sizeof mp3FrameHeader));
    return frame.repeated(frames);
}

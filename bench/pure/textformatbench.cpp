/*
 * Times the text formatters of the conversation viewer and the assistant, and the viewer's message
 * times, each over 250 items. The formatter runs and their floor go through one shared list of
 * messages, so their figures compare like for like. The time runs build the same 250 timestamps,
 * once for the viewer's formatter and once for Qt's reader.
 */
#include "benchpairs.h"
#include "conversationtext.h"
#include "markdowntext.h"

#include <QDateTime>
#include <QStringList>

namespace {

// A conversation's worth of messages as customers and the AI employee write them: formatting
// marks, lists, addresses, text that looks like markup and plain lines.
const QStringList &messages()
{
    static const QStringList texts = [] {
        const QStringList kinds {
            QStringLiteral("**عاجل**: أبغى نفس هذا [الموديل](https://example.com/p/1) بس لون أزرق <b>اليوم</b>\n- مع "
                           "شاحن\n- مع سماعة\n* وكفر _شفاف_"),
            QStringLiteral("أكيد! اللون الأزرق متوفر ~~نفد~~ وصل اليوم، والسعر `1150$` شامل التوصيل."),
            QStringLiteral("السلام عليكم، كم سعر آيفون 15 برو؟"),
            QStringLiteral("نفتح من 9 صباحاً حتى 10 مساءً طوال أيام الأسبوع عدا الجمعة صباحاً. زورونا على "
                           "https://example.com/map"),
        };
        QStringList all;
        // Cycles through the four kinds; 250 = 62 × 4 + 2, so the first two occur once more than
        // the others. The number at the end makes every text different, and in the last kind it
        // runs on into the address: text 3 ends in "map3".
        for (int i = 0; i < 250; ++i)
            all << kinds.at(i % kinds.size()) + QString::number(i);
        return all;
    }();
    return texts;
}

void conversationTextsFormatted(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QString &text : messages()) {
            // Each message goes through both the full formatting and the preview line, so a pass
            // makes two calls per message where the floor makes one.
            benchmark::DoNotOptimize(ConversationText::format_markdown(text));
            benchmark::DoNotOptimize(ConversationText::previewLine(text));
        }
    }
}

void assistantTextsFormatted(benchmark::State &state)
{
    for (auto _ : state) {
        // The visible length is taken from the rich text, not from the Markdown, so the conversion
        // has to come first.
        for (const QString &text : messages())
            benchmark::DoNotOptimize(MarkdownText::visibleLength(MarkdownText::toRichText(text)));
    }
}

// Escaping the texts for rich text is the least a formatter does with them.
void textsEscapedAlone(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QString &text : messages())
            benchmark::DoNotOptimize(text.toHtmlEscaped());
    }
}

void conversationTimesFormatted(benchmark::State &state)
{
    for (auto _ : state) {
        for (int minute = 0; minute < 250; ++minute) {
            // Minutes 0 to 249 become 10:00 to 14:09: minute 125 gives hour 125 / 60 + 10 = 12 and
            // minute 5, padded to "05" to keep the timestamp valid ISO.
            benchmark::DoNotOptimize(ConversationText::format_timestamp(
                QStringLiteral("2026-12-25T%1:%2:00Z").arg(minute / 60 + 10).arg(minute % 60, 2, 10, QLatin1Char('0')),
                std::nullopt));
        }
    }
}

// Reading the same times with Qt's own ISO reader.
void timesReadAlone(benchmark::State &state)
{
    for (auto _ : state) {
        for (int minute = 0; minute < 250; ++minute) {
            // Builds its timestamps exactly as the measured run does, so the cost of making the
            // string is on both sides. A change to one loop has to be made in the other too, or
            // the ratio loses its meaning.
            benchmark::DoNotOptimize(QDateTime::fromString(
                QStringLiteral("2026-12-25T%1:%2:00Z").arg(minute / 60 + 10).arg(minute % 60, 2, 10, QLatin1Char('0')),
                Qt::ISODate));
        }
    }
}

} // namespace

// This pair and the two below have a goal of 0, so their rows show a ratio but no goal.
KAVORA_BENCH_AGAINST_FLOOR(conversationTextsFormatted,
    textsEscapedAlone,
    "conversation viewer's formatter, 250 messages (floor: escaping them)",
    0);
KAVORA_BENCH_AGAINST_FLOOR(assistantTextsFormatted,
    textsEscapedAlone,
    "assistant's Markdown to rich text and its visible length, 250 messages (floor: escaping them)",
    0);
KAVORA_BENCH_AGAINST_FLOOR(conversationTimesFormatted,
    timesReadAlone,
    "conversation viewer's message times, 250 (floor: reading them with QDateTime)",
    0);

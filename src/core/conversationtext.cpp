/*
 * Turns stored conversation text into what the viewer draws. Message text is escaped first and
 * then passed through an ordered list of patterns, each working on what the one before it left.
 * Times are parsed by ConversationMessage and moved by a minute offset, and the remaining
 * functions build short labels.
 */
#include "conversationtext.h"

#include "conversationmessage.h"
#include "richtextcode.h"

#include <QRegularExpression>

namespace ConversationText {

namespace {
    struct FormattingRule {
        QRegularExpression pattern;
        QString replacement;
    };

    // A bullet is taken before the emphasis rules, so that a line's leading "* " never pairs with an
    // asterisk later on the same line.
    const std::vector<FormattingRule> &formattingRules()
    {
        static const auto multiline = QRegularExpression::MultilineOption;
        static const std::vector<FormattingRule> rules {
            { QRegularExpression(QStringLiteral("^[-*][ \\t]+"), multiline), QStringLiteral("• ") },
            { QRegularExpression(QStringLiteral("\\*\\*(.+?)\\*\\*")), QStringLiteral("<b>\\1</b>") },
            { QRegularExpression(QStringLiteral("__(.+?)__")), QStringLiteral("<b>\\1</b>") },
            { QRegularExpression(QStringLiteral("(?<!\\*)\\*(?!\\*)(.+?)(?<!\\*)\\*(?!\\*)")),
                QStringLiteral("<i>\\1</i>") },
            { QRegularExpression(QStringLiteral("(?<!_)_(?!_)(.+?)(?<!_)_(?!_)")), QStringLiteral("<i>\\1</i>") },
            { QRegularExpression(QStringLiteral("~~(.+?)~~")), QStringLiteral("<s>\\1</s>") },
            { QRegularExpression(QStringLiteral("`(.+?)`")), RichTextCode::runReplacement() },
        };
        return rules;
    }
}

QString format_markdown(const QString &text)
{
    // Escaping has to come first: a typed "<b>" then shows as typed, while the tags the rules add
    // below stay markup.
    QString formatted = text.toHtmlEscaped();
    formatted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const FormattingRule &rule : formattingRules())
        formatted.replace(rule.pattern, rule.replacement);
    // Line breaks wait until the rules have run: the bullet rule finds its line starts by them,
    // and "." does not match them, so a pair of marks cannot span two lines.
    formatted.replace(u'\n', QStringLiteral("<br>"));
    return formatted;
}

QString format_timestamp(const QString &isoTime, std::optional<int> offsetMinutes)
{
    const QDateTime utc = ConversationMessage::readUtcTime(isoTime);
    if (!utc.isValid())
        return isoTime;
    // The shift is made on the full date and time, so it wraps past midnight: 21:30 UTC with 180
    // minutes is 00:30, shown as 12:30 with the morning word.
    const QTime local = utc.toUTC().addSecs(qint64(offsetMinutes.value_or(DEFAULT_OFFSET_MINUTES)) * 60).time();
    const int hour = local.hour() % 12 == 0 ? 12 : local.hour() % 12;
    const QString period = local.hour() < 12 ? QStringLiteral("صباحًا") : QStringLiteral("مساءً");
    return QStringLiteral("%1:%2 %3").arg(hour, 2, 10, QChar(u'0')).arg(local.minute(), 2, 10, QChar(u'0')).arg(period);
}

QString previewLine(const QString &text) { return text.simplified(); }

QString contactTitle(int position) { return QStringLiteral("العميل رقم %1").arg(position); }

QString customerCountLine(std::optional<int> count)
{
    return QStringLiteral("👥 إجمالي العملاء: %1").arg(count ? QString::number(*count) : QStringLiteral("—"));
}

} // namespace ConversationText

/*
 * Holds the conversation as rows, each keeping its source JSON beside the content built from it.
 * append builds a row, works out its reveal when it is an animated text of the assistant, and
 * trims the oldest rows. A change of palette rebuilds the content from the kept JSON, while the
 * bubble style is computed at each read.
 */
#include "messagelistmodel.h"

#include "apppalette.h"
#include "bubblestyle.h"
#include "jsonread.h"
#include "markdowntext.h"
#include "messagecontent.h"
#include "typewriterreveal.h"

namespace {

QVariantMap styleOf(bool isUser)
{
    const BubbleStyle style = BubbleStyle::forSender(isUser);
    return { { "at_start", style.at_start },
        { "background", style.background },
        { "border_color", style.border_color },
        { "text_color", style.text_color },
        { "corner_radius", style.corner_radius },
        { "sharp_corner_radius", style.sharp_corner_radius },
        { "width_share", style.width_share } };
}

} // namespace

MessageListModel::MessageListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(AppPalette::instance(), &AppPalette::colorsChanged, this, &MessageListModel::recolour);
}

// The list is flat, so a valid parent, which is a row, has no children.
int MessageListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    // Stale or foreign indexes end here, so the row number is in range for at() below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(std::size_t(index.row()));
    switch (role) {
    case ContentRole:
        return row.content;
    case IsUserRole:
        return row.isUser;
    case StyleRole:
        return styleOf(row.isUser);
    case PlainTextRole:
        return row.plainText;
    case RevealMsRole:
        return row.revealMs;
    case RevealTextRole:
        return row.revealText;
    case AnimateRole:
        return row.animate;
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageListModel::roleNames() const
{
    return { { ContentRole, "content" },
        { IsUserRole, "isUser" },
        { StyleRole, "bubbleStyle" },
        { PlainTextRole, "plainText" },
        { RevealMsRole, "revealMs" },
        { RevealTextRole, "revealText" },
        { AnimateRole, "animate" } };
}

void MessageListModel::append(const nlohmann::ordered_json &data, bool isUser, bool animate)
{
    Row row { data, MessageContent::fromData(data), isUser, {}, 0, {}, animate };
    const bool text = row.content.value(QStringLiteral("kind")).toString() == u"text";
    // Rows that match neither branch keep revealMs at 0 and are shown whole.
    if (isUser)
        row.plainText = JsonRead::text(data, "text", {});
    else if (text && animate) {
        row.revealText = MarkdownText::visibleText(row.content.value(QStringLiteral("text")).toString());
        row.revealMs = TypewriterReveal::durationMs(row.content.value(QStringLiteral("visible_length")).toInt());
    }
    // Nothing is inserted yet, so count() is the index the new row will get.
    beginInsertRows({}, count(), count());
    m_rows.push_back(std::move(row));
    endInsertRows();
    if (count() > MAX_VISIBLE_BUBBLES) {
        // With 61 rows the surplus is 1 and the range is 0 to 0, since the last index is
        // inclusive. Insertion and removal are announced separately, so views follow each step.
        const int surplus = count() - MAX_VISIBLE_BUBBLES;
        beginRemoveRows({}, 0, surplus - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + surplus);
        endRemoveRows();
    }
    emit countChanged();
}

void MessageListModel::recolour()
{
    // Without rows, index(count() - 1) below would be no valid index.
    if (m_rows.empty())
        return;
    for (Row &row : m_rows)
        row.content = MessageContent::fromData(row.data);
    // The style is not stored, so announcing its role is enough to have it read again.
    emit dataChanged(index(0), index(count() - 1), { ContentRole, StyleRole });
}

void MessageListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit countChanged();
}

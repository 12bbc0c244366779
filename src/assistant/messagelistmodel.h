#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <deque>
#include <nlohmann/json.hpp>

// The conversation as the overlay's list shows it: only the newest MAX_VISIBLE_BUBBLES messages,
// oldest first, each turned into what its bubble draws. The history keeps more (ChatHistory);
// rows that left the list do not come back on scrolling up.
class MessageListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the assistant")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static constexpr int MAX_VISIBLE_BUBBLES = 60;

    enum Role {
        ContentRole = Qt::UserRole + 1,
        IsUserRole,
        StyleRole,
        // The merchant's text as typed: their bubbles are plain text, never markup.
        PlainTextRole,
        // The assistant's new text appears over this many milliseconds; 0 shows it whole.
        RevealMsRole,
        // What a reader sees of a revealing text, markup excluded: the reveal shows its start.
        RevealTextRole,
        AnimateRole,
    };
    Q_ENUM(Role)

    explicit MessageListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

    // Appends a message and drops the oldest rows beyond the visible cap.
    void append(const nlohmann::ordered_json &data, bool isUser, bool animate);
    void clear();

signals:
    void countChanged();

private:
    // Links and bubbles are drawn in the palette's colours, so a change of scheme draws them anew.
    void recolour();

    struct Row {
        nlohmann::ordered_json data;
        QVariantMap content;
        bool isUser = false;
        QString plainText;
        int revealMs = 0;
        QString revealText;
        bool animate = false;
    };
    std::deque<Row> m_rows;
};

#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

// A dropdown's entries whose first entry is a prompt, not a choice ("choose a sector...").
// Each real entry may carry the key the backend knows it by.
class ChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a controller owns its choices")
public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        KeyRole,
    };
    struct Choice {
        QString label;
        QString key;
    };

    explicit ChoiceModel(std::vector<Choice> choices, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A row that names a real choice: neither the prompt nor outside the list.
    bool isChoice(int row) const { return row > 0 && row < static_cast<int>(m_choices.size()); }
    QString keyAt(int row) const;

private:
    std::vector<Choice> m_choices;
};

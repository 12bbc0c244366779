#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

// What the first-run tutorial says: a title in two pieces, a subtitle and the step cards,
// written for networks stores and for every other kind of store. Each step is styled text:
// an emoji, a bold lead-in ending with a colon, and one sentence with a few bold words.
class TutorialContent : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the dashboard controller")
    Q_PROPERTY(QString titleLead READ titleLead NOTIFY contentChanged)
    Q_PROPERTY(QString titleBrand READ titleBrand NOTIFY contentChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY contentChanged)
    // Both pieces of the title as styled text: the first dark, the brand in sky blue.
    Q_PROPERTY(QString titleText READ titleText NOTIFY contentChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY contentChanged)
public:
    enum Role { TextRole = Qt::UserRole + 1 };

    // The accents are the palette's: a change of scheme redraws the title and the steps.
    explicit TutorialContent(QObject *parent = nullptr);

    // `connectionLabel` is the dashboard's connection button as the merchant sees it, so the
    // step that points to it names it exactly.
    void setVersion(const QString &sector, const QString &connectionLabel);

    QString titleLead() const { return m_titleLead; }
    QString titleBrand() const { return m_titleBrand; }
    QString subtitle() const { return m_subtitle; }
    QString titleText() const;
    int stepCount() const { return static_cast<int>(m_steps.size()); }
    QString stepAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void contentChanged();

private:
    struct Step {
        QString emoji;
        QString leadIn;
        // May hold <b>…</b> around the words to stress; the texts are the app's own.
        QString sentence;
    };

    QString m_titleLead;
    QString m_titleBrand;
    QString m_subtitle;
    std::vector<Step> m_steps;

    void setSteps(std::vector<Step> steps) { m_steps = std::move(steps); }
    void recolour();
};

#pragma once

#include <QString>

#include <nlohmann/json.hpp>

class SandboxStore;

// The conversations the bot held with each store's customers, and the store's settings of the conversation
// viewer: whether the assistant answers on the platform and the store's attraction message. Its tables live in the
// sandbox's database beside the others.
class ConversationStore {
public:
    explicit ConversationStore(SandboxStore &store);

    // Creates the tables when a database from before they existed is opened.
    void ensureSchema();
    void recreateSchema();

    struct Message {
        QString customerId;
        QString text;
        // The key the text is sent under: "text", or one of the older "message" and "massge".
        QString textKey = "text";
        QString imageUrl;
        QString createdAt;
        bool fromAi = false;
        bool isMerchant = false;
    };
    void addMessage(qint64 merchantId, const Message &message);
    // In the order they were stored, which is not the order of their times.
    nlohmann::ordered_json messages(qint64 merchantId, const QString &filesBaseUrl);

    bool employeeActive(qint64 merchantId);
    QString attractionMessage(qint64 merchantId);
    void setEmployeeActive(qint64 merchantId, bool active);
    void setAttractionMessage(qint64 merchantId, const QString &message);

private:
    SandboxStore &m_store;
};

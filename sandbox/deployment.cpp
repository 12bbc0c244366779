#include "deployment.h"

#include "jsontext.h"

#include <QFile>
#include <QUrl>

std::optional<Deployment> Deployment::load(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QString("cannot read the deployment file %1").arg(path);
        return std::nullopt;
    }
    const auto settings = JsonText::parseObject(file.readAll());
    if (!settings) {
        error = QString("the deployment file %1 is not a JSON object").arg(path);
        return std::nullopt;
    }
    Deployment deployment;
    deployment.secretToken = JsonText::text(*settings, "SECRET_TOKEN");
    if (deployment.secretToken.isEmpty()) {
        error = "the deployment has no SECRET_TOKEN";
        return std::nullopt;
    }
    const QUrl mainWebhook(JsonText::text(*settings, "N8N_BASE_URL"));
    if (mainWebhook.isValid() && mainWebhook.port() >= 0)
        deployment.mainWebhookPort = mainWebhook.port();
    return deployment;
}

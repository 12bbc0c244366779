#pragma once

#include "addproductcontroller.h"
#include "fakeoverlay.h"
#include "labeltext.h"
#include "servicerig.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <memory>

// A merchant signed in against the sandbox, its store loaded or not, and the add-product form on
// top. Time moves only when the test says.
struct AddProductRig : ServiceRig {
    FakeOverlay overlay;
    std::unique_ptr<AddProductController> screen;

    AddProductRig(const DeploymentSettings &settings, const QString &sector, bool gallery = false)
        : ServiceRig(settings)
    {
        platform.setHasGalleryPicker(gallery);
        signIn(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId),
            sector);
        transition.setOverlay(&overlay);
    }

    bool loadStore()
    {
        QSignalSpy loaded(api.get(), &ApiManager::global_data_updated);
        api->fetch_all_data_to_cache(true);
        return loaded.wait(10000) && loaded.constFirst().constFirst().toBool();
    }

    AddProductController &start()
    {
        screen = std::make_unique<AddProductController>();
        wire(*screen);
        screen->setViewSize({ 412, 860 });
        screen->start();
        return *screen;
    }

    int row(const QString &fieldId) const { return screen->fields()->rowOf(fieldId); }
    QStringList fieldIds() const
    {
        QStringList ids;
        for (int at = 0; at < screen->fields()->rowCount(); ++at)
            ids << screen->fields()->fieldAt(at)->id;
        return ids;
    }

    // Saves and waits for the backend's answer to reach the form.
    bool saveAndWait()
    {
        QSignalSpy finished(api.get(), &ApiManager::product_action_finished);
        screen->_on_btn_save_pressed();
        if (screen->openDialog() == QLatin1String(AddProductController::NUDGE_DIALOG))
            screen->saveWithoutPicture();
        return (!finished.isEmpty() || finished.wait(10000)) && !screen->saving();
    }

    // A status text as the status line shows it.
    static QString shown(const QString &text) { return LabelText::forLabel(text); }

    static QByteArray samplePicture()
    {
        QFile file(QString::fromLatin1(AddProductController::SAMPLE_PICTURE_PATH));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

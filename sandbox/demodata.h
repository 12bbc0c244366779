#pragma once

#include <QByteArray>
#include <QString>

class SandboxStore;
class NewMerchant;

// The accounts a fresh sandbox starts with: a phone shop with a full catalogue and customer log, an internet
// network with nothing in it yet, a car showroom with a catalogue that has not linked its WhatsApp, so every
// kind of dashboard and the first link can be tried, and a honey and a furniture shop whose catalogues hold the
// record shapes the products list must read (capitalised keys, prices per kilo, picture lists, numbers).
class DemoData {
public:
    // Empties every table and seeds the demo accounts, all in one transaction.
    static void reset(SandboxStore &store);
    // Stores a picture in the file store and answers its public address, with the base left as a placeholder.
    static QString
    storeDemoFile(SandboxStore &store, const QString &collection, const QString &phone, const QByteArray &bytes);

private:
    // Adds a demo account with its password and security answer hashed.
    static qint64 addDemoMerchant(SandboxStore &store, NewMerchant &merchant);
    static void seedPhoneShop(SandboxStore &store);
    static void seedNetwork(SandboxStore &store);
    // Has products but has not linked its WhatsApp yet, so the first link can be tried.
    static void seedCarShowroom(SandboxStore &store);
    static void seedHoneyShop(SandboxStore &store);
    // Its catalogue fills its allowance.
    static void seedFurnitureShop(SandboxStore &store);
};

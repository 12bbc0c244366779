#pragma once

#include "appearancefile.h"
#include "datafolder.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Platform;
class QQmlEngine;

// The merchant's choice of appearance for this installation (light, dark, or the system's) and the
// palette's scheme that follows from it. The choice is kept in the data folder as soon as it is made;
// while it follows the system, a change of the phone's night mode switches the app at once.
class AppearanceSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("handed by the app's services")
    // "system", "light" or "dark".
    Q_PROPERTY(QString choice READ choice NOTIFY choiceChanged)
public:
    AppearanceSetting(DataFolder folder, Platform *platform, QObject *parent = nullptr);

    QString choice() const { return AppearanceFile::name(m_choice); }
    // A name the app does not know changes nothing.
    Q_INVOKABLE void choose(const QString &choice);

signals:
    void choiceChanged();

private:
    DataFolder m_folder;
    Platform *m_platform;
    AppearanceFile::Choice m_choice;

    void applyScheme();
};

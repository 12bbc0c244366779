#pragma once

#include "screenpart.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The check of the WhatsApp number before a code goes to it. The page makes the dialog anew each
// time it opens; closing lets it fade out alone, and only then is it removed. The login screen
// opens it on a valid submit and asks the backend for the code once the merchant confirms.
class PhoneConfirmation : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the login screen's controller")
    Q_PROPERTY(bool confirmDialogPresent READ confirmDialogPresent NOTIFY confirmDialogChanged)
    Q_PROPERTY(bool confirmDialogClosing READ confirmDialogClosing NOTIFY confirmDialogChanged)
    Q_PROPERTY(bool confirmSending READ confirmSending NOTIFY confirmDialogChanged)
    Q_PROPERTY(QString confirmSendText READ confirmSendText NOTIFY confirmDialogChanged)
    Q_PROPERTY(QString confirmPhoneLine READ confirmPhoneLine NOTIFY confirmDialogChanged)
public:
    static constexpr int CONFIRM_FADE_OUT_MS = 200;

    using ScreenPart::ScreenPart;

    bool confirmDialogPresent() const { return m_confirmPresent; }
    bool confirmDialogClosing() const { return m_confirmClosing; }
    bool confirmSending() const { return m_confirmSending; }
    QString confirmSendText() const;
    QString confirmPhoneLine() const { return m_confirmPhoneLine; }

    // Opens on the number as the merchant typed it; an open dialog is made anew.
    void open(const QString &phoneLine);
    // Starts the fade-out; a back request while it runs changes nothing more.
    void close();

    Q_INVOKABLE void editPhoneNumber();
    Q_INVOKABLE void sendCode();

signals:
    void confirmDialogChanged();
    // The merchant confirmed: the screen puts the keyboard away.
    void keyboardReleaseRequested();
    // Sent after the dialog began to close: the screen asks the backend for the code.
    void codeRequested();

protected:
    // The fade runs on the clock the part was handed; nothing starts before a dialog opens.
    void onAttached() override { }

private:
    bool m_confirmPresent = false;
    bool m_confirmClosing = false;
    bool m_confirmSending = false;
    QString m_confirmPhoneLine;
    // Tells the fade of an earlier dialog from the present one's.
    int m_confirmGeneration = 0;
};

#pragma once

#include "screenpart.h"

#include <QtQml/qqmlregistration.h>

// The usage policy and the merchant's agreement to it: the policy shown over the form, and the
// registration's terms box, which the policy's agree button ticks.
class TermsAgreement : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the login screen's controller")
    Q_PROPERTY(bool termsAccepted READ termsAccepted WRITE setTermsAccepted NOTIFY termsAcceptedChanged)
    Q_PROPERTY(bool termsShown READ termsShown NOTIFY termsShownChanged)
public:
    using ScreenPart::ScreenPart;

    bool termsAccepted() const { return m_termsAccepted; }
    void setTermsAccepted(bool accepted);
    bool termsShown() const { return m_termsShown; }

    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void acceptTerms();
    // The policy closes unagreed: the box keeps what the merchant ticked.
    void closeTerms();

signals:
    void termsAcceptedChanged();
    void termsShownChanged();
    // The policy covers the form: the screen puts the keyboard away.
    void keyboardReleaseRequested();

protected:
    // The policy needs no service.
    void onAttached() override { }

private:
    bool m_termsAccepted = false;
    bool m_termsShown = false;
};

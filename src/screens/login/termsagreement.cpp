/*
 * Keeps two flags, whether the policy is open and whether its terms are accepted; acceptTerms sets
 * acceptance before closing, so listeners to the closing see the box ticked.
 */
#include "termsagreement.h"

void TermsAgreement::setTermsAccepted(bool accepted)
{
    if (accepted == m_termsAccepted)
        return;
    m_termsAccepted = accepted;
    emit termsAcceptedChanged();
}

void TermsAgreement::openTerms()
{
    emit keyboardReleaseRequested();
    m_termsShown = true;
    emit termsShownChanged();
}

void TermsAgreement::acceptTerms()
{
    setTermsAccepted(true);
    closeTerms();
}

void TermsAgreement::closeTerms()
{
    if (!m_termsShown)
        return;
    m_termsShown = false;
    emit termsShownChanged();
}

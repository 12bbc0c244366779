/*
 * Takes the number dialog through opening, fading and removal with three flags, announcing each
 * step by confirmDialogChanged. Confirming locks the dialog, starts the fade and requests the code
 * without waiting for the fade to end.
 */
#include "phoneconfirmation.h"

#include "timer.h"

namespace {

const QString SEND_CODE = QStringLiteral("إرسال الرمز ✓");
const QString SENDING = QStringLiteral("جاري الإرسال...");

} // namespace

QString PhoneConfirmation::confirmSendText() const { return m_confirmSending ? SENDING : SEND_CODE; }

void PhoneConfirmation::open(const QString &phoneLine)
{
    // Announcing the absence first lets the page drop the old dialog; otherwise the flag would
    // stay true throughout.
    if (m_confirmPresent) {
        m_confirmPresent = false;
        emit confirmDialogChanged();
    }
    ++m_confirmGeneration;
    m_confirmPresent = true;
    m_confirmClosing = false;
    m_confirmSending = false;
    m_confirmPhoneLine = phoneLine;
    emit confirmDialogChanged();
}

void PhoneConfirmation::close()
{
    if (!m_confirmPresent || m_confirmClosing)
        return;
    m_confirmClosing = true;
    emit confirmDialogChanged();
    // Reopening during the fade raises the generation, say from 1 to 2; the old timer still holds
    // 1 and leaves the new dialog alone.
    const int generation = m_confirmGeneration;
    Timer::singleShot(clock(), pause(), CONFIRM_FADE_OUT_MS, this, [this, generation] {
        if (generation != m_confirmGeneration)
            return;
        m_confirmPresent = false;
        m_confirmClosing = false;
        emit confirmDialogChanged();
    });
}

void PhoneConfirmation::editPhoneNumber() { close(); }

void PhoneConfirmation::sendCode()
{
    if (!m_confirmPresent || m_confirmClosing || m_confirmSending)
        return;
    m_confirmSending = true;
    emit confirmDialogChanged();
    emit keyboardReleaseRequested();
    close();
    emit codeRequested();
}

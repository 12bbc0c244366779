/*
 * Puts texts on the clipboard and lists a button's key in m_confirmed until that key's own timer
 * runs out.
 */
#include "copyconfirmations.h"

#include "platform.h"
#include "timer.h"

CopyConfirmations::CopyConfirmations(int shownMs, QObject *parent)
    : ScreenPart(parent)
    , m_shownMs(shownMs)
{
}

CopyConfirmations::~CopyConfirmations() = default;

QStringList CopyConfirmations::confirmed() const { return m_confirmed; }

bool CopyConfirmations::isConfirmed(const QString &key) const { return m_confirmed.contains(key); }

void CopyConfirmations::copy(const QString &key, const QString &text)
{
    if (!isAttached() || text.isEmpty())
        return;
    platform()->copyToClipboard(text);
    auto &timer = m_timers[key];
    // Made at a key's first press and reused after it, so its timeout is connected once.
    if (!timer) {
        timer = std::make_unique<Timer>(clock(), pause());
        connect(timer.get(), &Timer::timeout, this, [this, key] {
            if (m_confirmed.removeOne(key))
                emit confirmedChanged();
        });
    }
    timer->start(m_shownMs);
    if (!m_confirmed.contains(key)) {
        m_confirmed.append(key);
        emit confirmedChanged();
    }
}

void CopyConfirmations::clear()
{
    // Dropping the timers first ends their pending timeouts, so an old one cannot cut short a
    // confirmation given after the clear.
    m_timers.clear();
    if (m_confirmed.isEmpty())
        return;
    m_confirmed.clear();
    emit confirmedChanged();
}

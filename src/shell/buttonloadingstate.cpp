/*
 * Swaps a button's label for blanks while it loads; m_remembered holds the label to put back from
 * enter until leave.
 */
#include "buttonloadingstate.h"

namespace {
const QString LOADING_TEXT = QStringLiteral("  ");
}

void ButtonLoadingState::enter(const QString &label)
{
    // A repeated enter must not remember m_text, which holds the blanks by now.
    if (m_loading) {
        if (!label.isEmpty())
            m_remembered = label;
        return;
    }
    m_remembered = label.isEmpty() ? m_text : label;
    m_text = LOADING_TEXT;
    m_loading = true;
}

void ButtonLoadingState::leave(const QString &label)
{
    if (m_loading) {
        m_text = m_remembered;
        m_remembered.clear();
        m_loading = false;
    } else if (!label.isEmpty()) {
        m_text = label;
    }
}

void ButtonLoadingState::setLabel(const QString &label)
{
    if (m_loading)
        m_remembered = label;
    else
        m_text = label;
}

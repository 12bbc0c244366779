/*
 * Runs a screen's refresh through m_sender and keeps the line that tells the data's age. refresh
 * raises the refreshing flag, and broughtIn or settle lowers it; the age line then renews itself
 * by timer.
 */
#include "datarefresh.h"

#include "apimanager.h"
#include "clock.h"
#include "refreshage.h"
#include "timer.h"

DataRefresh::DataRefresh(QObject *parent)
    : ScreenPart(parent)
{
}

DataRefresh::~DataRefresh() = default;

void DataRefresh::onAttached()
{
    m_ageTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_ageTimer.get(), &Timer::timeout, this, &DataRefresh::updateAgeLine);
    connect(api(), &ApiManager::reachabilityChanged, this, &DataRefresh::offlineChanged);
    updateAgeLine();
}

bool DataRefresh::offline() const { return api() && api()->backend_unreachable(); }

void DataRefresh::refresh()
{
    if (m_refreshing || !isAttached() || !m_sender)
        return;
    // Raised before the call, so that a sender which reports back at once through broughtIn or
    // settle lowers it last.
    setRefreshing(true);
    if (!m_sender())
        setRefreshing(false);
}

void DataRefresh::broughtIn(const QDateTime &when)
{
    // An invalid time ends the refresh but keeps the age of the earlier data.
    if (when.isValid())
        m_broughtIn = when;
    setRefreshing(false);
    updateAgeLine();
}

void DataRefresh::settle() { setRefreshing(false); }

void DataRefresh::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

void DataRefresh::updateAgeLine()
{
    if (!m_ageTimer || !clock())
        return;
    const QDateTime now = clock()->now();
    const QString line = RefreshAge::line(m_broughtIn, now);
    // Rearmed ahead of the return below, so an unchanged line still gets its next update.
    if (m_broughtIn)
        m_ageTimer->start(static_cast<int>(RefreshAge::msUntilChange(*m_broughtIn, now)));
    if (line == m_ageLine)
        return;
    m_ageLine = line;
    emit ageLineChanged();
}

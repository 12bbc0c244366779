#pragma once

#include "screenpart.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>

class Timer;

// How a screen that shows the backend's data brings it in again by hand: the pull on its list and the
// retry of the offline banner both end here. One refresh at a time: a pull while one is out sends nothing.
// It says when the data was last brought in ("آخر تحديث: منذ ٥ دقائق"), kept true as time passes, and
// whether the backend could be reached the last time the app asked it.
class DataRefresh : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString ageLine READ ageLine NOTIFY ageLineChanged)
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
public:
    // Sends the screen's request; false when nothing went out (the screen's channel is busy, no session).
    using Sender = std::function<bool()>;

    explicit DataRefresh(QObject *parent = nullptr);
    ~DataRefresh() override;

    void setSender(Sender sender) { m_sender = std::move(sender); }

    bool refreshing() const { return m_refreshing; }
    QString ageLine() const { return m_ageLine; }
    bool offline() const;

    // A pull on the list, or the banner's retry.
    Q_INVOKABLE void refresh();
    // The screen's data came in at `when` (invalid: none yet). Ends a refresh in flight.
    void broughtIn(const QDateTime &when);
    // The screen's request ended without new data. Ends a refresh in flight.
    void settle();

signals:
    void refreshingChanged();
    void ageLineChanged();
    void offlineChanged();

protected:
    void onAttached() override;

private:
    Sender m_sender;
    std::unique_ptr<Timer> m_ageTimer;
    std::optional<QDateTime> m_broughtIn;
    QString m_ageLine;
    bool m_refreshing = false;

    void setRefreshing(bool refreshing);
    void updateAgeLine();
};

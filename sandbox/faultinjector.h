#pragma once

#include "fault.h"

#include <QHash>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

class FaultInjector {
public:
    static std::optional<Fault> fromJson(const nlohmann::ordered_json &request, QString &error);

    void set(const Fault &fault);
    void clear();
    // The fault for one request to the target, counting it against the fault's number of uses.
    std::optional<Fault> take(const QString &target);

private:
    QHash<QString, Fault> m_faults;
};

#pragma once

#include <QString>

// A misbehaviour asked for through the developer pages, for failure tests of the app.
class Fault {
public:
    QString target;
    int delayMs = 0;
    int status = 0;
    bool malformed = false;
    bool noAnswer = false;
    int times = -1;
};

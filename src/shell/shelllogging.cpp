#include "shelllogging.h"

Q_LOGGING_CATEGORY(lcShell, "kavora.shell")

#include "backendlogging.h"

Q_LOGGING_CATEGORY(lcBackend, "kavora.backend")

#include "logging.h"

Q_LOGGING_CATEGORY(lcBackend, "kavora.backend")

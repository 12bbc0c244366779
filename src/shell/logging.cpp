/*
 * Defines the logging category under which the shell writes its warnings.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcShell, "kavora.shell")

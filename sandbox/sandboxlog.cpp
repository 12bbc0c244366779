/*
 * Defines the logging category under which the sandbox's messages can be filtered.
 */
#include "sandboxlog.h"

Q_LOGGING_CATEGORY(lcSandbox, "kavora.sandbox")

/*
 * Defines the logging category lcPlatform, whose name logging filter rules can match.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "kavora.platform")

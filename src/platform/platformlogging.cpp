/*
 * Defines the logging category for the platform code's messages.
 */
#include "platformlogging.h"

Q_LOGGING_CATEGORY(lcPlatform, "kavora.platform")

/*
 * Defines the lcCore logging category, which filter rules address as "kavora.core".
 */
#include "corelogging.h"

Q_LOGGING_CATEGORY(lcCore, "kavora.core")

/*
 * Defines the logging category that the assistant's warnings are written under.
 */
#include "assistantlogging.h"

Q_LOGGING_CATEGORY(lcAssistant, "kavora.assistant")

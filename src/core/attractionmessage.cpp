/*
 * Trims both texts before comparing them; white space inside still counts.
 */
#include "attractionmessage.h"

namespace AttractionMessage {

bool canSave(const QString &input, const QString &lastSaved) { return input.trimmed() != lastSaved.trimmed(); }

} // namespace AttractionMessage

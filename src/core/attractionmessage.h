#pragma once

#include <QString>

// The store's attraction message, shown on its card in the store market.
namespace AttractionMessage {

// The save button is offered only when the text, stripped, differs from the one saved last, so
// retyping the saved text with blanks around it offers nothing to save.
bool canSave(const QString &input, const QString &lastSaved);

} // namespace AttractionMessage

#pragma once

#include <QVariantMap>
#include <nlohmann/json.hpp>

// A message data turned into what its bubble draws, every default applied, so the delegates only
// bind. Keys: "kind" (one of text, image, file, audio, video, buttons, product, carousel; a
// missing or unknown type is "text"), "copy_text" (the raw "text", else "caption", else empty, whole),
// then per kind:
//   text      "text" (rich text), "visible_length"
//   image     "url", "caption" (rich text, empty for none)
//   file      "filename", "size", "has_size", "url"
//   audio     "label" (with its note sign), "url", "is_ogg"
//   video     "url"
//   buttons   "text" (rich text), "buttons": [{"label", "value"}]
//   product   "product_name", "price", "image_url"
//   carousel  "items": [product contents]
// Rich texts come from MarkdownText, made of at most LabelText::MAX_SHOWN_CHARACTERS of their
// text; every other text is plain text for a plain label. Addresses
// that are not http or https are emptied, so nothing opens or downloads them.
namespace MessageContent {

QVariantMap fromData(const nlohmann::ordered_json &data);

} // namespace MessageContent

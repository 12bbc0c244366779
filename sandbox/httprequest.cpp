/*
 * Looks headers up by lower-cased name; an absent one yields an empty array.
 */
#include "httprequest.h"

QByteArray HttpRequest::header(const QByteArray &name) const { return headers.value(name.toLower()); }

#include "apimanager.h"
#include "fuzzenvironment.h"

// Any text as the "qr_base64" of a linking answer: a data-URL prefix or none, Base64 with
// breaks, then PNG.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment::get();
    const QImage image = ApiManager::_create_texture_from_base64(QString::fromUtf8(fuzzBytes(data, size)));
    if (!image.isNull())
        FUZZ_REQUIRE(image.width() > 0 && image.height() > 0);
    return 0;
}

#include "apisession.h"

#include "sessionfile.h"

ApiSession::ApiSession(DataFolder folder)
    : m_folder(std::move(folder))
{
}

bool ApiSession::save() const { return SessionFile::save(m_folder, merchant); }

bool ApiSession::restore()
{
    const auto stored = SessionFile::load(m_folder);
    if (!stored)
        return false;
    merchant = *stored;
    return true;
}

void ApiSession::wipe()
{
    merchant = MerchantSession {};
    store_logo_url.clear();
    current_qr_texture = QImage();
    current_pairing_code.clear();
    m_folder.remove(DataFolder::SESSION_FILE);
}

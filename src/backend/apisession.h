#pragma once

#include "datafolder.h"
#include "merchantsession.h"

#include <QImage>
#include <QString>

// Who is signed in and what belongs to that sign-in alone: the session kept in user_session.cfg,
// the store logo's address and the last linking QR and pairing code.
class ApiSession {
public:
    explicit ApiSession(DataFolder folder);

    MerchantSession merchant;
    QString store_logo_url;
    QImage current_qr_texture;
    QString current_pairing_code;

    bool save() const;
    // False, with nothing changed, when the file is missing or does not read.
    bool restore();
    // Back to signed out, the session file deleted.
    void wipe();

private:
    DataFolder m_folder;
};

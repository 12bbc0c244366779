#pragma once

#include "remotepictureloader.h"
#include "screenpart.h"
#include "statusline.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The store logo shown in the dashboard's header and drawer: the copy kept in the data
// folder, a pick from the phone's gallery (the packaged sample where none is offered), its upload and
// the rollback when the backend refuses it, and the download when only the backend has it (or
// the kept copy no longer decodes).
// The dashboard owns it and hands it its services; its status texts go to the dashboard's
// status line through status_requested.
class StoreLogoController : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard owns the store logo.")
    Q_PROPERTY(QImage logo_image READ logo_image NOTIFY logoChanged)
    Q_PROPERTY(bool has_logo READ has_logo NOTIFY logoChanged)
    Q_PROPERTY(QString upload_button_text READ upload_button_text NOTIFY logoChanged)
    Q_PROPERTY(QString upload_tooltip READ upload_tooltip CONSTANT)
    Q_PROPERTY(bool upload_enabled READ upload_enabled NOTIFY uploadingChanged)
    Q_PROPERTY(bool is_waiting_for_logo READ is_waiting_for_logo NOTIFY waitingChanged)
public:
    static constexpr int CANCEL_CLEAR_MS = 2500;
    static constexpr int SUCCESS_CLEAR_MS = 3000;
    static constexpr int FOCUS_GRACE_MS = 500;
    static constexpr int DOWNLOAD_TIME_LIMIT_MS = 30000;
    static constexpr qint64 DOWNLOAD_MAX_BYTES = 5 * 1024 * 1024;
    static constexpr auto SAMPLE_LOGO_PATH = ":/qt/qml/Kavora/Shell/assets/sample_store_logo.png";
    static constexpr auto PLACEHOLDER = "🖼️";

    explicit StoreLogoController(QObject *parent = nullptr);
    ~StoreLogoController() override;

    QImage logo_image() const { return m_logo; }
    bool has_logo() const { return !m_logo.isNull(); }
    QString upload_button_text() const;
    static QString upload_tooltip();
    bool upload_enabled() const { return !m_uploading; }
    bool is_waiting_for_logo() const { return m_waiting; }

    // Either upload button: a tap on a logo starts a pick.
    Q_INVOKABLE void _on_btn_upload_logo_pressed();
    // Both ways of logging out drop the logo, so the next merchant starts without it.
    Q_INVOKABLE void delete_logo_file();

signals:
    void logoChanged();
    void uploadingChanged();
    void waitingChanged();
    // A text for the host's status line; 0 keeps it until the next text.
    void status_requested(const QString &text, StatusLine::Kind kind, int clear_after_ms);

protected:
    void onAttached() override;

private:
    bool m_plugin = false;
    bool m_waiting = false;
    bool m_uploading = false;
    QImage m_logo;
    RemotePictureLoader m_download;
    // Moves on with every pick and upload, so a download that started earlier cannot
    // replace a logo the merchant chose since.
    int m_logoGeneration = 0;
    int m_downloadGeneration = 0;

    QString logoPath() const;
    void _init_image_plugin();
    void _load_local_logo_if_exists();
    void _on_logo_picked_from_galaxy(const QList<QByteArray> &images);
    void _handle_logo_cancel_ui(const QString &msg);
    void _on_window_focus_changed(bool focused);
    void _create_mock_local_logo_for_pc();
    void _upload_logo_file();
    void _on_logo_upload_completed(bool success, const QString &file_url);
    void _on_global_data_updated(bool success);
    void _load_logo_from_url(const QString &url);
    void _on_logo_downloaded(const QImage &downloaded, const QByteArray &body);
    void showLogo(const QImage &image);
    void setWaiting(bool waiting);
    void setUploading(bool uploading);

    // A logo is kept as the bytes it came in: JPEG, or PNG when the bytes are PNG.
    static QImage decodeLogo(const QByteArray &bytes);
};

#pragma once

#include "apimanager.h"
#include "clock.h"
#include "pauseflag.h"
#include "platform.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class HttpChannel;
class QNetworkAccessManager;

// The store logo shown in the dashboard's header and drawer: the copy kept in the data
// folder, a pick from the phone's gallery (the packaged sample on a desktop), its upload and
// the rollback when the backend refuses it, and the download when only the backend has it.
// Its status texts go to the host's status line through status_requested.
class StoreLogoController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(ApiManager *api READ api WRITE setApi NOTIFY servicesChanged)
    Q_PROPERTY(Platform *platform READ platform WRITE setPlatform NOTIFY servicesChanged)
    Q_PROPERTY(Clock *clock READ clock WRITE setClock NOTIFY servicesChanged)
    Q_PROPERTY(PauseFlag *pause READ pause WRITE setPause NOTIFY servicesChanged)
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
    static constexpr auto SAMPLE_LOGO_PATH = ":/qt/qml/Kavora/Shell/assets/sample_store_logo.png";
    static constexpr auto PLACEHOLDER = "🖼️";

    static const QColor PROGRESS_COLOR;
    static const QColor SUCCESS_COLOR;
    static const QColor WARNING_COLOR;
    static const QColor ERROR_COLOR;

    explicit StoreLogoController(QObject *parent = nullptr);
    ~StoreLogoController() override;

    ApiManager *api() const { return m_api; }
    void setApi(ApiManager *api);
    Platform *platform() const { return m_platform; }
    void setPlatform(Platform *platform);
    Clock *clock() const { return m_clock; }
    void setClock(Clock *clock);
    PauseFlag *pause() const { return m_pause; }
    void setPause(PauseFlag *pause);

    // Sets the services and starts, for a host that owns the controller in C++.
    void attach(ApiManager *api, Platform *platform, Clock *clock, PauseFlag *pause);
    void start();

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

    void classBegin() override { }
    void componentComplete() override { start(); }

signals:
    void servicesChanged();
    void logoChanged();
    void uploadingChanged();
    void waitingChanged();
    // A text for the host's status line; 0 keeps it until the next text.
    void status_requested(const QString &text, const QColor &color, int clear_after_ms);

private:
    QPointer<ApiManager> m_api;
    QPointer<Platform> m_platform;
    QPointer<Clock> m_clock;
    QPointer<PauseFlag> m_pause;
    bool m_started = false;
    bool m_plugin = false;
    bool m_waiting = false;
    bool m_uploading = false;
    QImage m_logo;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<HttpChannel> m_download;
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
    void _on_logo_downloaded(int generation, int result, int status, const QByteArray &body);
    void showLogo(const QImage &image);
    void setWaiting(bool waiting);
    void setUploading(bool uploading);

    static QImage decodeLogo(const QByteArray &bytes);
};

#pragma once

#include "screenpart.h"
#include "statusline.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

class Timer;

// The store's bot link: the public chat page of the store on the market, offered in the
// dashboard's header, copied from the drawer, and shown as a QR card that the merchant can
// save to the phone's gallery. What the merchant must be told goes to the dashboard's status line
// through status_requested. Merchants of the networks sector have no chat page. The
// dashboard owns it and hands it its services.
class BotLinkController : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard owns the bot link.")
    Q_PROPERTY(bool offered READ offered NOTIFY linkChanged)
    Q_PROPERTY(QString bot_link READ bot_link NOTIFY linkChanged)
    Q_PROPERTY(QString copy_button_text READ copy_button_text NOTIFY copyChanged)
    Q_PROPERTY(bool link_copied READ link_copied NOTIFY copyChanged)
    Q_PROPERTY(bool qr_dialog_open READ qr_dialog_open NOTIFY dialogChanged)
    Q_PROPERTY(QImage qr_image READ qr_image NOTIFY dialogChanged)
    Q_PROPERTY(QString save_button_text READ save_button_text NOTIFY saveChanged)
    Q_PROPERTY(QString qr_gallery_error READ qr_gallery_error NOTIFY saveChanged)
    Q_PROPERTY(bool share_offered READ share_offered NOTIFY linkChanged)
    Q_PROPERTY(QString share_link_text READ share_link_text NOTIFY shareChanged)
    Q_PROPERTY(QString share_qr_text READ share_qr_text NOTIFY shareChanged)
    Q_PROPERTY(double qr_logo_ratio READ qr_logo_ratio CONSTANT)
    Q_PROPERTY(QColor qr_light_color READ qr_light_color CONSTANT)
    Q_PROPERTY(QUrl qr_logo_source READ qr_logo_source CONSTANT)
public:
    static constexpr auto QR_LOGO_PATH = ":/qt/qml/Kavora/Shell/assets/app_logo.png";
    static constexpr auto QR_DARK_COLOR = "#0A3370";
    static constexpr auto QR_LIGHT_COLOR = "#FFFFFF";
    static constexpr double QR_LOGO_RATIO = 0.16;
    // Large enough to print; the dialog draws it scaled to its QR area.
    static constexpr int QR_RENDER_SIDE = 1024;
    static constexpr auto GALLERY_ALBUM = "Pictures/Kavora";
    static constexpr auto GALLERY_FILE_NAME = "kavora_bot_qr.png";
    static constexpr int FEEDBACK_MS = 1600;

    explicit BotLinkController(QObject *parent = nullptr);
    ~BotLinkController() override;

    bool offered() const;
    QString bot_link() const { return _get_store_market_link(); }
    QString _get_store_market_link() const;
    QString copy_button_text() const;
    bool link_copied() const { return m_copied; }
    bool qr_dialog_open() const { return m_dialogOpen; }
    QImage qr_image() const { return m_qrImage; }
    QString save_button_text() const { return m_saveText; }
    QString qr_gallery_error() const { return m_galleryError; }
    // The phone's share sheet; a desktop keeps the copy and save buttons alone.
    bool share_offered() const;
    QString share_link_text() const { return m_shareLinkText; }
    QString share_qr_text() const { return m_shareQrText; }
    static double qr_logo_ratio() { return QR_LOGO_RATIO; }
    static QColor qr_light_color() { return { QR_LIGHT_COLOR }; }
    static QUrl qr_logo_source() { return { QStringLiteral("qrc") + QString::fromLatin1(QR_LOGO_PATH) }; }

    // The header entry.
    Q_INVOKABLE void open_bot_link();
    Q_INVOKABLE void _on_copy_bot_link_pressed();
    Q_INVOKABLE void _show_bot_qr_dialog();
    // True when the dialog was open, so a back request can close it first.
    Q_INVOKABLE bool close_bot_qr_dialog();
    // The save button: composes the branded card, writes it to the data folder and
    // publishes it to the gallery; the outcome comes back through the button's text.
    Q_INVOKABLE void _save_branded_qr_image();
    // The link as text, and the branded card as a picture, through the phone's share sheet.
    Q_INVOKABLE void share_bot_link();
    Q_INVOKABLE void share_bot_qr();

signals:
    void linkChanged();
    void copyChanged();
    void dialogChanged();
    void saveChanged();
    void shareChanged();
    // A text for the host's status line; 0 keeps it until the next text.
    void status_requested(const QString &text, StatusLine::Kind kind, int clear_after_ms);

protected:
    void onAttached() override;

private:
    bool m_copied = false;
    bool m_dialogOpen = false;
    QImage m_qrImage;
    QString m_saveText;
    QString m_galleryError;
    int m_publishesOut = 0;
    std::unique_ptr<Timer> m_copyTimer;
    std::unique_ptr<Timer> m_saveTimer;
    QString m_shareLinkText;
    QString m_shareQrText;
    std::unique_ptr<Timer> m_shareTimer;

    void _on_gallery_publish_finished(bool published, const QString &message);
    void showSaveOutcome(bool saved);
    // Composes the branded card and writes it to the data folder: its path, or why it could not be.
    struct WrittenCard {
        QString path;
        QString error;
    };
    WrittenCard writeBrandedCard() const;
    // The drawer and the dialog cover the status line: the share button that was pressed says what went wrong.
    void showShareFailure(QString &buttonText, const QString &reason);
    void setGalleryError(const QString &error);
};

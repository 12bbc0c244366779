#pragma once

#include "buttonloadingstate.h"
#include "screencontroller.h"
#include "sectorfieldmodel.h"
#include "sectorfields.h"
#include "statusline.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>

// The sizes of the screen, from the screen's DPI.
#define ADD_PRODUCT_METRICS(METRIC)                                                                                    \
    METRIC(FONT_TITLE, Whole, 20.0, 12)                                                                                \
    METRIC(FONT_BODY, Whole, 15.0, 10)                                                                                 \
    METRIC(FONT_SECONDARY, Whole, 13.0, 9)                                                                             \
    METRIC(FONT_BUTTON, Whole, 15.0, 10)                                                                               \
    METRIC(FONT_DIALOG_TITLE, Whole, 18.0, 12)                                                                         \
    METRIC(MARGIN, Whole, 16.0, 8)                                                                                     \
    METRIC(SEPARATION, Whole, 12.0, 6)                                                                                 \
    METRIC(CORNER_RADIUS, Whole, 10.0, 5)                                                                              \
    METRIC(DIALOG_RADIUS, Whole, 16.0, 8)                                                                              \
    METRIC(DIALOG_PADDING, Whole, 22.0, 10)                                                                            \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 12.0, 6)                                                                       \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
    METRIC(FIELD_HEIGHT, Real, 44.0)                                                                                   \
    METRIC(BUTTON_HEIGHT, Real, 48.0)                                                                                  \
    METRIC(PREVIEW_SIZE, Real, 92.0)                                                                                   \
    METRIC(DIALOG_WIDTH, Real, 420.0)

class AddProductMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(ADD_PRODUCT_METRICS)
public:
    AddProductMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// The form with which the merchant adds one product: the picture from the gallery (the packaged sample where the
// platform offers none), name and price, the fields of the merchant's sector, and the save that checks the allowance,
// the required fields and the picture before it hands the product to the backend. The screen stays open after a save,
// so the next product can be entered.
class AddProductController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AddProductMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)
    Q_PROPERTY(SectorFieldModel *fields READ fields CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY formChanged)
    Q_PROPERTY(QString namePlaceholder READ namePlaceholder NOTIFY formChanged)
    Q_PROPERTY(QString pricePlaceholder READ pricePlaceholder NOTIFY formChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY formChanged)
    Q_PROPERTY(QImage preview READ preview NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY pictureChanged)
    Q_PROPERTY(QString selected_image_path READ selected_image_path NOTIFY pictureChanged)
    Q_PROPERTY(bool is_waiting_for_gallery READ is_waiting_for_gallery NOTIFY pictureChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString saveButtonText READ saveButtonText NOTIFY savingChanged)
    Q_PROPERTY(QString saveLoadingText READ saveLoadingText CONSTANT)
    Q_PROPERTY(QString openDialog READ openDialog NOTIFY openDialogChanged)
    Q_PROPERTY(QString focusedField READ focusedField NOTIFY focusedFieldChanged)
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY keyboardHeightChanged)
    Q_PROPERTY(qreal dialogWidth READ dialogWidth NOTIFY layoutChanged)
    Q_PROPERTY(QString pictureButtonText READ pictureButtonText CONSTANT)
    Q_PROPERTY(QString limitTitle READ limitTitle CONSTANT)
    Q_PROPERTY(QString limitBody READ limitBody CONSTANT)
    Q_PROPERTY(QString limitUpgradeText READ limitUpgradeText CONSTANT)
    Q_PROPERTY(QString limitLaterText READ limitLaterText CONSTANT)
    Q_PROPERTY(QString nudgeTitle READ nudgeTitle CONSTANT)
    Q_PROPERTY(QString nudgeBody READ nudgeBody CONSTANT)
    Q_PROPERTY(QString nudgeAddPictureText READ nudgeAddPictureText CONSTANT)
    Q_PROPERTY(QString nudgeSaveWithoutText READ nudgeSaveWithoutText CONSTANT)
public:
    static constexpr auto LIMIT_DIALOG = "limit";
    static constexpr auto NUDGE_DIALOG = "nudge";
    // Ids of the fixed inputs in the focus chain; no sector field is named so.
    static constexpr auto NAME_FIELD = "name";
    static constexpr auto PRICE_FIELD = "price";
    static constexpr int GALLERY_CANCEL_CHECK_MS = 600;
    static constexpr double LEAVE_WAIT_SECONDS = 0.5;
    static constexpr auto SAMPLE_PICTURE_PATH = ":/qt/qml/Kavora/Screens/AddProduct/assets/sample_product.png";

    explicit AddProductController(QObject *parent = nullptr);

    AddProductMetrics *metrics() const { return static_cast<AddProductMetrics *>(densityScale()); }
    StatusLine *status() { return &m_status; }
    SectorFieldModel *fields() { return &m_fields; }

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString price() const { return m_price; }
    void setPrice(const QString &price);
    QString namePlaceholder() const { return m_set.namePlaceholder; }
    QString pricePlaceholder() const { return m_set.pricePlaceholder; }
    bool hasPicture() const { return m_set.hasPicture; }
    QImage preview() const { return m_preview; }
    bool hasPreview() const { return !m_preview.isNull(); }
    QString selected_image_path() const { return m_selectedImagePath; }
    bool is_waiting_for_gallery() const { return m_waitingForGallery; }
    bool saving() const { return m_save.loading(); }
    QString saveButtonText() const { return m_save.text(); }
    static QString saveLoadingText();
    QString openDialog() const { return m_openDialog; }
    QString focusedField() const { return m_focusedField; }
    qreal keyboardHeight() const { return m_lastKeyboardHeight; }
    qreal dialogWidth() const;

    static QString pictureButtonText();
    static QString limitTitle();
    static QString limitBody();
    static QString limitUpgradeText();
    static QString limitLaterText();
    static QString nudgeTitle();
    static QString nudgeBody();
    static QString nudgeAddPictureText();
    static QString nudgeSaveWithoutText();

    // What was typed or chosen in a sector field, by its row.
    Q_INVOKABLE void setFieldText(int row, const QString &text);
    Q_INVOKABLE void selectOption(int row, int optionIndex);
    // A multi-line input's height for its visual lines (its text lines and their wrap breaks).
    Q_INVOKABLE qreal multiLineHeight(int visualLines) const;

    // The focus chain: an input took or lost the focus; Enter in a single-line input moves on.
    Q_INVOKABLE void fieldFocused(const QString &fieldId);
    Q_INVOKABLE void fieldUnfocused(const QString &fieldId);
    Q_INVOKABLE void _focus_next_field(const QString &fieldId);

    // The picture button or a press on the preview.
    Q_INVOKABLE void _on_select_image_pressed();
    Q_INVOKABLE void _on_btn_save_pressed();

    Q_INVOKABLE void upgradePackage();
    Q_INVOKABLE void addPictureFirst();
    Q_INVOKABLE void saveWithoutPicture();
    Q_INVOKABLE void closeDialog();

    bool closeTopLayer() override;
    void leaveOnBack() override;

signals:
    void formChanged();
    void pictureChanged();
    void savingChanged();
    void openDialogChanged();
    void focusedFieldChanged();
    void keyboardHeightChanged();
    void layoutChanged();
    // The page gives an input the focus, or takes it from whichever has it (the keyboard closes).
    void focusRequested(const QString &fieldId);
    void focusReleaseRequested();
    // A multi-line text was cut to the cap: the page shows the kept text with the caret at its end.
    void textCapped(int row, const QString &text);

protected:
    void onStart() override;
    void onViewResized() override;

private:
    StatusLine m_status;
    SectorFieldModel m_fields;
    SectorFields::FieldSet m_set;
    QString m_sector;
    QString m_name;
    QString m_price;
    QImage m_preview;
    QString m_selectedImagePath;
    bool m_waitingForGallery = false;
    bool m_galleryPicker = false;
    ButtonLoadingState m_save;
    QString m_openDialog;
    QString m_focusedField;
    qreal m_lastKeyboardHeight = 0;

    void generate_sector_fields(const QString &sector);
    void _build_phone_type_fields(int phoneType);
    QStringList focusOrder() const;
    void releaseFocus();
    void _apply_keyboard_inset();

    void _init_image_plugin();
    void _on_image_request_completed(const QList<QByteArray> &pictures);
    void _on_window_focus_changed(bool focused);
    void _check_gallery_cancellation();
    void useDesktopSample();
    void showPicture(const QImage &picture);
    void setWaitingForGallery(bool waiting);
    void forgetPicture();

    void _perform_final_save();
    void _on_server_response(bool success, const QString &actionType);
    void _show_limit_reached_panel();
    void _show_image_nudge_dialog();
    void setDialog(const QString &dialog);
    void setSaving(bool saving);
    void leaveTo(const char *screen);
};

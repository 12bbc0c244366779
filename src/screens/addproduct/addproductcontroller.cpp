/*
 * Runs the add-product form between the page, the platform and the backend client. Starting it
 * connects the signals and builds the inputs from the user's sector; m_set describes those inputs
 * while m_fields holds what was entered in them, so the two are changed together. A picture goes
 * from the gallery to a file and a cropped preview, and the save passes that file's path on. A
 * save press leads to a warning, a dialog or the upload, and the upload's answer arrives later by
 * signal.
 */
#include "addproductcontroller.h"

#include "addproductform.h"
#include "apimanager.h"
#include "atomicfile.h"
#include "multilinetext.h"
#include "platform.h"
#include "screenregistry.h"
#include "timer.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddProduct, "kavora.screens.addproduct")

namespace {

using AddProductForm::SaveStep;
using Kind = StatusLine::Kind;

const QString PRODUCT_ADD = QStringLiteral("product-add");

// The picture travels as the gallery hands it over: a JPEG at full quality and size.
Platform::GalleryPickerOptions productPickerOptions()
{
    Platform::GalleryPickerOptions options;
    options.imageFormat = "jpg";
    options.imageQuality = 100;
    options.maxWidth = 0;
    options.maxHeight = 0;
    options.autoRotate = true;
    return options;
}

QImage decodePicture(const QByteArray &bytes)
{
    // The picker is asked for a JPEG, but PNG bytes are accepted too. Bytes that are neither give
    // a null image, which the caller reports as unreadable.
    QImage picture = QImage::fromData(bytes, "JPG");
    if (picture.isNull())
        picture = QImage::fromData(bytes, "PNG");
    return picture;
}

// The preview is a square the picture covers, its aspect kept: the middle square of it.
QImage coveringSquare(const QImage &picture)
{
    // A 400 by 300 picture gives side 300 and a copy from x = 50, y = 0, so 50 pixels are lost on
    // the left and on the right.
    const int side = std::min(picture.width(), picture.height());
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

} // namespace

// metrics() casts the scale back to AddProductMetrics without a check, so the object handed to the
// base class must be of that type.
AddProductController::AddProductController(QObject *parent)
    : ScreenController(new AddProductMetrics, parent)
    , m_save(AddProductForm::SAVE_BUTTON_TEXT())
{
    // dialogWidth depends on the metrics and notifies through layoutChanged, so a new scale has to
    // raise that signal just as a resize does.
    connect(metrics(), &DensityScale::scaleChanged, this, &AddProductController::layoutChanged);
}

void AddProductController::onStart()
{
    // Without the backend client nothing is connected and no sector fields are built; the picture
    // and save presses check for it again.
    if (!api())
        return;
    m_status.setTimeSource(clock(), pause());
    connect(api(), &ApiManager::product_action_finished, this, &AddProductController::_on_server_response);
    _init_image_plugin();
    generate_sector_fields(api()->user_sector());
    if (platform()) {
        connect(platform(), &Platform::keyboardHeightChanged, this, &AddProductController::_apply_keyboard_inset);
        // Read once by hand, because a keyboard that was open before the connection was made would
        // not be announced by the change signal.
        _apply_keyboard_inset();
    }
}

void AddProductController::onViewResized() { emit layoutChanged(); }

qreal AddProductController::dialogWidth() const { return metricOrShare(metrics()->DIALOG_WIDTH(), 0.86); }

// ---- the form ----

void AddProductController::generate_sector_fields(const QString &sector)
{
    m_sector = sector;
    m_set = SectorFields::fieldSet(sector);
    m_fields.replaceFrom(0, m_set.fields);
    // Network products have no picture: one picked before is forgotten.
    if (!m_set.hasPicture)
        forgetPicture();
    // The placeholders and hasPicture come from m_set and notify through formChanged, so it must
    // follow the new set.
    emit formChanged();
}

// Swaps the inputs that depend on the chosen phone type. It relies on the type dropdown being
// field 0 of both sets: row 0 keeps its selected option, and mid(1) leaves the dropdown out of the
// rows that are inserted. Name, price and picture are untouched.
void AddProductController::_build_phone_type_fields(int phoneType)
{
    m_set = SectorFields::fieldSet(m_sector, phoneType);
    // The type dropdown stays; everything after it is built again, empty.
    m_fields.replaceFrom(1, m_set.fields.mid(1));
    // The focused input may have gone with its row. If its id stayed recorded, closeTopLayer would
    // spend a back press on an input that no longer exists.
    if (!m_focusedField.isEmpty() && !focusOrder().contains(m_focusedField)) {
        m_focusedField.clear();
        emit focusedFieldChanged();
    }
    emit formChanged();
}

void AddProductController::setName(const QString &name)
{
    // An unchanged value ends here, so a page that writes back what it has just read causes no
    // further formChanged.
    if (name == m_name)
        return;
    m_name = name;
    emit formChanged();
}

void AddProductController::setPrice(const QString &price)
{
    if (price == m_price)
        return;
    m_price = price;
    emit formChanged();
}

// Stores what was typed in a row; a row outside the model is ignored. Text of a multi-line field
// is cut to the cap before it is stored, so the model never takes the overlong version from here.
void AddProductController::setFieldText(int row, const QString &text)
{
    const SectorFields::Field *field = m_fields.fieldAt(row);
    if (!field)
        return;
    if (field->kind != SectorFields::FieldKind::MultiLine) {
        m_fields.setText(row, text);
        return;
    }
    const MultiLineText::CappedText kept = MultiLineText::capped(text);
    m_fields.setText(row, kept.text);
    if (!kept.cut)
        return;
    // When the kept text equals the text already stored, setText emits nothing, so this signal is
    // what tells the page to drop the extra characters.
    emit textCapped(row, kept.text);
    m_status.show(MultiLineText::capWarning(), Kind::Warning);
}

void AddProductController::selectOption(int row, int optionIndex)
{
    const SectorFields::Field *field = m_fields.fieldAt(row);
    // Choosing the current option again changes nothing. Without this check, picking the same
    // phone type would empty the inputs below it.
    if (!field || m_fields.optionIndexAt(row) == optionIndex)
        return;
    m_fields.setOptionIndex(row, optionIndex);
    // setOptionIndex ignores an index outside the options, so the index is read back and the form
    // is rebuilt only if the choice was taken. The field pointer refers to the model's own list
    // and must not be used after the rebuild.
    if (m_set.hasProductTypeSwitch && field->id == QLatin1String(SectorFields::PHONE_PRODUCT_TYPE)
        && m_fields.optionIndexAt(row) == optionIndex)
        _build_phone_type_fields(optionIndex);
}

qreal AddProductController::multiLineHeight(int visualLines) const
{
    return MultiLineText::grownHeight(metrics()->FIELD_HEIGHT(),
        MultiLineText::LINE_HEIGHT_PER_FONT_SIZE * metrics()->FONT_BODY(),
        visualLines);
}

// ---- focus and keyboard ----

QStringList AddProductController::focusOrder() const
{
    // Name and price come first, then the text fields of the current set; the order follows m_set,
    // so it changes with the phone type.
    return QStringList { QString::fromLatin1(NAME_FIELD), QString::fromLatin1(PRICE_FIELD) } + m_set.textFieldIds();
}

void AddProductController::fieldFocused(const QString &fieldId)
{
    if (fieldId == m_focusedField)
        return;
    m_focusedField = fieldId;
    emit focusedFieldChanged();
}

void AddProductController::fieldUnfocused(const QString &fieldId)
{
    // Focus that already moved to another input stays recorded there.
    if (fieldId != m_focusedField)
        return;
    m_focusedField.clear();
    emit focusedFieldChanged();
}

void AddProductController::_focus_next_field(const QString &fieldId)
{
    const QStringList order = focusOrder();
    const qsizetype at = order.indexOf(fieldId);
    // With the order name, price, x, Enter in price (index 1) asks for x. Enter in x, or an id
    // that is not in the list (index -1), ends the chain and closes the keyboard.
    if (at < 0 || at + 1 >= order.size()) {
        releaseFocus();
        return;
    }
    // The request does not record the focus itself; m_focusedField changes when the page answers
    // with fieldFocused.
    emit focusRequested(order.at(at + 1));
}

void AddProductController::releaseFocus()
{
    // The record is cleared before the page is asked to drop the focus, so the fieldUnfocused call
    // that follows finds no match and does not signal a second time. The request and the hiding of
    // the keyboard go out even when no focus was recorded.
    if (!m_focusedField.isEmpty()) {
        m_focusedField.clear();
        emit focusedFieldChanged();
    }
    emit focusReleaseRequested();
    if (platform())
        platform()->hideKeyboard();
}

void AddProductController::_apply_keyboard_inset()
{
    const qreal height = platform() ? platform()->keyboardHeight() : 0;
    // qFuzzyCompare does not work when one value is 0, which is the height of a closed keyboard;
    // adding 1 to both sides compares 1 with 1 instead.
    if (qFuzzyCompare(height + 1, m_lastKeyboardHeight + 1))
        return;
    m_lastKeyboardHeight = height;
    emit keyboardHeightChanged();
}

// ---- the picture ----

void AddProductController::_init_image_plugin()
{
    // The answer is kept in m_galleryPicker and later decides between the picker and the packaged
    // sample. The result and window focus signals are connected only when there is a picker.
    m_galleryPicker = platform() && platform()->hasGalleryPicker();
    if (!m_galleryPicker)
        return;
    platform()->setGalleryPickerOptions(productPickerOptions());
    connect(platform(), &Platform::galleryPickFinished, this, &AddProductController::_on_image_request_completed);
    connect(platform(), &Platform::galleryPickUnreadable, this, [this] {
        setWaitingForGallery(false);
        m_status.show(AddProductForm::pictureUnreadableError(), Kind::Error);
    });
    connect(platform(), &Platform::windowFocusChanged, this, &AddProductController::_on_window_focus_changed);
}

void AddProductController::_on_select_image_pressed()
{
    // A second press while a pick is pending is ignored, so one pick at a time is open.
    if (!api() || !m_set.hasPicture || m_waitingForGallery)
        return;
    if (m_galleryPicker) {
        // Set before the picker opens, so that a result arriving during the call can clear it; set
        // afterwards, the flag could stay on and block later presses.
        setWaitingForGallery(true);
        m_status.show(AddProductForm::openingGalleryInfo(), Kind::Info);
        platform()->openGalleryPicker();
        return;
    }
    m_status.show(AddProductForm::desktopSamplePictureInfo(), Kind::Info);
    useDesktopSample();
}

void AddProductController::useDesktopSample()
{
    const QImage sample(QString::fromLatin1(SAMPLE_PICTURE_PATH));
    if (sample.isNull()) {
        // The path and preview are left as they were, so an earlier picture survives a missing
        // sample.
        qCWarning(lcAddProduct) << "the packaged sample picture is missing";
        return;
    }
    // The backend client reads the packaged file as it reads a picked one, so the whole chain runs on a desktop.
    m_selectedImagePath = QString::fromLatin1(SAMPLE_PICTURE_PATH);
    showPicture(sample);
}

void AddProductController::_on_image_request_completed(const QList<QByteArray> &pictures)
{
    // The flag is cleared first, whatever the result. It is not tested, so a picture that arrives
    // after the cancellation check has given up is still taken.
    setWaitingForGallery(false);
    if (!m_set.hasPicture)
        return;
    if (pictures.isEmpty()) {
        m_status.show(AddProductForm::pickCancelledInfo(), Kind::Info);
        return;
    }
    // The form holds one picture, so any others in the list are ignored.
    const QByteArray &bytes = pictures.constFirst();
    const QImage picture = decodePicture(bytes);
    const QString path = api()->dataFolder().filePath(DataFolder::PRODUCT_IMAGE_FILE);
    // A picture that cannot be kept in the data folder would be shown but never sent: the earlier one stays.
    if (picture.isNull() || !AtomicFile::write(path, bytes)) {
        m_status.show(AddProductForm::pictureUnreadableError(), Kind::Error);
        return;
    }
    m_selectedImagePath = path;
    showPicture(picture);
    m_status.show(AddProductForm::pictureFetchedSuccess(), Kind::Success);
}

void AddProductController::_on_window_focus_changed(bool focused)
{
    if (!focused || !m_waitingForGallery)
        return;
    // Focus coming back during a pick can mean that the user left the gallery, but the result may
    // still be on its way. The check therefore waits 600 ms, and a result within that time clears
    // the flag and leaves it nothing to do.
    Timer::singleShot(clock(), pause(), GALLERY_CANCEL_CHECK_MS, this, [this] { _check_gallery_cancellation(); });
}

void AddProductController::_check_gallery_cancellation()
{
    if (!m_waitingForGallery)
        return;
    setWaitingForGallery(false);
    m_status.show(AddProductForm::galleryLeftInfo(), Kind::Info);
}

void AddProductController::showPicture(const QImage &picture)
{
    // Only the preview is cropped; the file behind m_selectedImagePath keeps the whole picture.
    m_preview = coveringSquare(picture);
    emit pictureChanged();
}

void AddProductController::forgetPicture()
{
    if (m_selectedImagePath.isEmpty() && m_preview.isNull())
        return;
    m_selectedImagePath.clear();
    m_preview = {};
    emit pictureChanged();
}

void AddProductController::setWaitingForGallery(bool waiting)
{
    if (waiting == m_waitingForGallery)
        return;
    m_waitingForGallery = waiting;
    // is_waiting_for_gallery notifies through pictureChanged, so the signal is raised although the
    // picture is the same.
    emit pictureChanged();
}

// ---- saving ----

void AddProductController::_on_btn_save_pressed()
{
    // A press during an upload or while the screen is being left must not start another save.
    if (!api() || saving() || isLeaving())
        return;
    // The decision uses the cached product counts and the current form, and is made afresh on each
    // press, so a corrected form goes on to its next step.
    const SaveStep step = AddProductForm::nextSaveStep({ api()->cache_total_products(),
        api()->cache_max_products_allowed(),
        m_name,
        m_price,
        m_set.hasPicture,
        m_selectedImagePath });
    switch (step) {
    case SaveStep::LimitReachedPanel:
        _show_limit_reached_panel();
        return;
    case SaveStep::MissingRequiredFields:
        m_status.show(AddProductForm::missingFieldsWarning(), Kind::Warning);
        m_status.reveal();
        return;
    case SaveStep::ImageNudge:
        _show_image_nudge_dialog();
        return;
    case SaveStep::FinalSave:
        // Closes the keyboard before the upload. On the way through the picture dialog this was
        // already done when the dialog opened.
        releaseFocus();
        _perform_final_save();
        return;
    }
}

void AddProductController::_perform_final_save()
{
    setSaving(true);
    // The details text is built from the set, the typed name and price and the model's values
    // together; the price also goes to the backend client separately, as a parsed number.
    const QByteArray details = SectorFields::detailsText(m_set, m_name, m_price, m_fields.values());
    m_status.show(AddProductForm::uploadingInfo(), Kind::Info);
    m_status.reveal();
    // Saving is set first: a chain that fails at once answers before the call returns.
    api()->add_product_with_chain(m_name,
        AddProductForm::parsePrice(m_price),
        QString::fromUtf8(details),
        m_selectedImagePath);
}

void AddProductController::_on_server_response(bool success, const QString &actionType)
{
    // The signal carries an action type, so other actions are filtered out, as is an answer that
    // comes when no save is running.
    if (actionType != PRODUCT_ADD || !saving())
        return;
    setSaving(false);
    // A failed save leaves the whole form as it was, so the merchant can press save again.
    if (!success) {
        m_status.show(AddProductForm::saveFailedError(), Kind::Error);
        m_status.reveal();
        return;
    }
    m_status.show(AddProductForm::savedSuccess(), Kind::Success);
    m_status.reveal();
    // Name, price and picture are emptied for the next product; the sector fields keep their
    // values.
    m_name.clear();
    m_price.clear();
    emit formChanged();
    forgetPicture();
}

void AddProductController::setSaving(bool saving)
{
    if (saving)
        m_save.enter();
    else
        m_save.leave();
    // The button text changes with the loading state and shares this signal.
    emit savingChanged();
}

QString AddProductController::saveLoadingText() { return AddProductForm::SAVE_BUTTON_LOADING_TEXT(); }

// ---- dialogs ----

void AddProductController::_show_limit_reached_panel()
{
    releaseFocus();
    setDialog(QString::fromLatin1(LIMIT_DIALOG));
}

void AddProductController::_show_image_nudge_dialog()
{
    releaseFocus();
    setDialog(QString::fromLatin1(NUDGE_DIALOG));
}

void AddProductController::upgradePackage()
{
    // Works only while the allowance dialog is open, so a late or repeated press does not leave
    // the screen.
    if (m_openDialog != QLatin1String(LIMIT_DIALOG))
        return;
    setDialog({});
    leaveTo(ScreenRegistry::RECHARGE);
}

void AddProductController::addPictureFirst()
{
    // Just closes the dialog; the merchant then presses the picture button.
    if (m_openDialog == QLatin1String(NUDGE_DIALOG))
        setDialog({});
}

void AddProductController::saveWithoutPicture()
{
    if (m_openDialog != QLatin1String(NUDGE_DIALOG))
        return;
    setDialog({});
    // Goes straight to the upload, since asking nextSaveStep again with no picture could bring the
    // same dialog back.
    if (!saving())
        _perform_final_save();
}

void AddProductController::closeDialog() { setDialog({}); }

void AddProductController::setDialog(const QString &dialog)
{
    if (dialog == m_openDialog)
        return;
    m_openDialog = dialog;
    emit openDialogChanged();
}

QString AddProductController::pictureButtonText() { return AddProductForm::pictureButtonText(); }
QString AddProductController::limitTitle() { return AddProductForm::limitPanelTitle(); }
QString AddProductController::limitBody() { return AddProductForm::limitPanelBody(); }
QString AddProductController::limitUpgradeText() { return AddProductForm::limitPanelUpgradeButton(); }
QString AddProductController::limitLaterText() { return AddProductForm::limitPanelLaterButton(); }
QString AddProductController::nudgeTitle() { return AddProductForm::imageNudgeTitle(); }
QString AddProductController::nudgeBody() { return AddProductForm::imageNudgeBody(); }
QString AddProductController::nudgeAddPictureText() { return AddProductForm::imageNudgeAddPictureButton(); }
QString AddProductController::nudgeSaveWithoutText() { return AddProductForm::imageNudgeSaveWithoutButton(); }

// ---- back ----

bool AddProductController::closeTopLayer()
{
    // One layer is closed per call: first an open dialog, then the focused input with its
    // keyboard. False means there was nothing left to close.
    if (!m_openDialog.isEmpty()) {
        setDialog({});
        return true;
    }
    if (m_focusedField.isEmpty())
        return false;
    releaseFocus();
    return true;
}

void AddProductController::leaveOnBack() { leaveTo(ScreenRegistry::DASHBOARD); }

void AddProductController::leaveTo(const char *screen) { goTo(screen, LEAVE_WAIT_SECONDS); }

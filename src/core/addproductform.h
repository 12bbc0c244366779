#pragma once

#include <QString>

// The add-product form's decisions that need no screen: how a typed price becomes the number sent, what a press
// on save leads to, and the texts the form shows.
namespace AddProductForm {

// The typed price's leading decimal number, after any leading white space: an optional sign, digits (Western or
// Arabic-Indic) and one decimal point; 0 when the text does not begin with one. A number too large for a double
// saturates at the largest one.
double parsePrice(const QString &typed);

enum class SaveStep {
    LimitReachedPanel, // the product allowance is used up: nothing is sent
    MissingRequiredFields, // name or price blank: warn and send nothing
    ImageNudge, // a form with a picture row and no picture picked: suggest one first
    FinalSave,
};

struct SaveRequest {
    int totalProducts = 0;
    int maxProductsAllowed = 0;
    QString name;
    QString price;
    // False for the networks sector, whose products have no picture.
    bool formHasPicture = true;
    QString selectedImagePath;
};

// The allowance comes first, so an allowance of 0 blocks every save, even with empty fields.
SaveStep nextSaveStep(const SaveRequest &request);

QString SAVE_BUTTON_TEXT();
QString SAVE_BUTTON_LOADING_TEXT();

// Status line texts, by kind.
QString missingFieldsWarning();
QString uploadingInfo();
QString savedSuccess();
QString saveFailedError();
QString openingGalleryInfo();
QString desktopSamplePictureInfo();
QString pickCancelledInfo();
QString galleryLeftInfo();
QString pictureFetchedSuccess();
QString pictureUnreadableError();

QString pictureButtonText();

QString limitPanelTitle();
QString limitPanelBody();
QString limitPanelUpgradeButton();
QString limitPanelLaterButton();

QString imageNudgeTitle();
QString imageNudgeBody();
QString imageNudgeAddPictureButton();
QString imageNudgeSaveWithoutButton();

} // namespace AddProductForm

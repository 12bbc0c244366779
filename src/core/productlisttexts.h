#pragma once

#include <QString>

// The products list's own texts, and what its delete confirmation says in each of its states.
namespace ProductListTexts {

QString loadingLine();
QString untitledProduct();
QString assistantAction();
// Beside the assistant action; a networks merchant's card has the longer text alone.
QString deleteAction();
QString networksDeleteAction();

QString emptyStateIcon();
QString emptyStateTitle();
QString emptyStateText();
QString emptyStateAddButton();

enum class DeleteDialogState {
    Confirming,
    Deleting, // both buttons disabled until the outcome
    Failed, // the confirm button retries with the same product
};

struct DeleteDialogTexts {
    QString title;
    QString body;
    QString confirmButton;
    QString cancelButton;
    bool buttonsEnabled = true;
};

// hasFailed: an earlier attempt of this dialog failed, so a retry keeps the failure title while it waits.
DeleteDialogTexts deleteDialog(DeleteDialogState state, bool hasFailed);

} // namespace ProductListTexts

/*
 * Holds the fixed Arabic texts of the products list and picks those of the delete dialog. The
 * plain functions return one constant each; deleteDialog() builds a whole set of texts from the
 * dialog's state and the caller's word on an earlier failure, without keeping anything between
 * calls.
 */
#include "productlisttexts.h"

namespace ProductListTexts {

QString loadingLine() { return QStringLiteral("⏳ جاري سحب المنتجات وتحديث المستودع..."); }
QString untitledProduct() { return QStringLiteral("منتج غير مسمى"); }
QString assistantAction() { return QStringLiteral("🤖 اطلب مساعدة"); }
QString deleteAction() { return QStringLiteral("🗑️ حذف"); }
QString networksDeleteAction() { return QStringLiteral("🗑️ حذف المنتج"); }

QString emptyStateIcon() { return QStringLiteral("📦"); }
QString emptyStateTitle() { return QStringLiteral("المستودع فارغ حالياً"); }
// The space before the full stop is the app's own text.
QString emptyStateText() { return QStringLiteral("لم تقم بإضافة أي منتجات حتى الآن، ابدأ بإضافة منتجك الأول ."); }
QString emptyStateAddButton() { return QStringLiteral("➕ إضافة منتج جديد"); }

DeleteDialogTexts deleteDialog(DeleteDialogState state, bool hasFailed)
{
    DeleteDialogTexts texts;
    // While a retry runs the state is Deleting, so hasFailed alone keeps the failure title; a
    // first attempt shows the confirmation title instead.
    texts.title = hasFailed || state == DeleteDialogState::Failed ? QStringLiteral("❌ فشل أمر الحذف")
                                                                  : QStringLiteral("⚠️ تأكيد حذف منتج");
    texts.cancelButton = QStringLiteral("إلغاء الأمر");
    switch (state) {
    case DeleteDialogState::Confirming:
        texts.body = QStringLiteral("هل أنت متأكد من رغبتك في حذف هذا المنتج نهائياً من مستودع Kavora-AI؟ لا يمكن "
                                    "التراجع عن هذا الإجراء لاحقاً.");
        texts.confirmButton = QStringLiteral("نعم، احذف");
        break;
    case DeleteDialogState::Deleting:
        texts.body = QStringLiteral("جاري معالجة طلب الحذف وتحديث المستودع على السيرفر، يرجى الانتظار...");
        texts.confirmButton = QStringLiteral("⏳ جاري الحذف...");
        // The struct starts with the buttons enabled, so only this state has to change them.
        texts.buttonsEnabled = false;
        break;
    case DeleteDialogState::Failed:
        texts.body = QStringLiteral("عذراً، لم نتمكن من حذف المنتج من السيرفر. يرجى التحقق من اتصال الشبكة وإعادة "
                                    "المحاولة لاحقاً.");
        texts.confirmButton = QStringLiteral("إعادة المحاولة");
        break;
    }
    return texts;
}

} // namespace ProductListTexts

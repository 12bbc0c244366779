#pragma once

#include <QString>

// Labels the dashboard shows in more than one place (a button and the texts that name it, two dialogs),
// so all always agree.
namespace DashboardLabels {

inline const QString FIRST_PRODUCT = QStringLiteral("➕ أضف منتجك الأول الآن");
inline const QString ADD_STORE_DATA = QStringLiteral("✨ أضف بيانات متجرك");
inline const QString UPDATE_STORE_DATA = QStringLiteral("🔄 حدّث بيانات متجرك");
inline const QString CONVERSATIONS = QStringLiteral("💬 لوحة تحكم Kavora ماركت");
inline const QString CONNECT_WHATSAPP = QStringLiteral("🔌 ربط الواتساب (ميزة إضافية)");
inline const QString CHECK_CONNECTION = QStringLiteral("🔄 فحص حالة اتصال الواتساب");
// What closes the dashboard's dialogs that ask for a choice.
inline const QString DIALOG_BACK = QStringLiteral("🔙 تراجع");
inline const QString EMPLOYEE_SWITCH = QStringLiteral("المساعد الذكي (واتساب)");

} // namespace DashboardLabels

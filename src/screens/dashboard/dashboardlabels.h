#pragma once

#include <QString>

// Labels of the dashboard's buttons that other texts of the screen name, so both always agree.
namespace DashboardLabels {

inline const QString FIRST_PRODUCT = QStringLiteral("➕ أضف منتجك الأول الآن");
inline const QString ADD_STORE_DATA = QStringLiteral("✨ أضف بيانات متجرك");
inline const QString UPDATE_STORE_DATA = QStringLiteral("🔄 حدّث بيانات متجرك");
inline const QString CONVERSATIONS = QStringLiteral("💬 لوحة تحكم Kavora ماركت");
inline const QString CONNECT_WHATSAPP = QStringLiteral("🔌 ربط الواتساب (ميزة إضافية)");
inline const QString CHECK_CONNECTION = QStringLiteral("🔄 فحص حالة اتصال الواتساب");

} // namespace DashboardLabels

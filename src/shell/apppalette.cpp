#include "apppalette.h"

#include <algorithm>
#include <array>

namespace {

struct Entry {
    AppPalette::Role role;
    QRgb argb;
};

// The light palette, one row per role in the order of the roles, as 0xAARRGGBB.
constexpr auto LIGHT = std::to_array<Entry>({
    { AppPalette::Background, 0xFFF4F7FC },
    { AppPalette::Surface, 0xFFFFFFFF },
    { AppPalette::SurfaceMuted, 0xFFF8FAFC },
    { AppPalette::SurfacePressed, 0xFFEEF2F7 },
    { AppPalette::FieldReadOnly, 0xFFEEF2F7 },
    { AppPalette::Primary, 0xFF2563EB },
    { AppPalette::PrimaryDark, 0xFF1D4ED8 },
    { AppPalette::TextOnPrimary, 0xFFFFFFFF },
    { AppPalette::Success, 0xFF16A34A },
    { AppPalette::Warning, 0xFFD97706 },
    { AppPalette::Error, 0xFFEF4444 },
    { AppPalette::Text, 0xFF0F172A },
    { AppPalette::MutedText, 0xFF64748B },
    { AppPalette::Border, 0xFFE2E8F0 },
    { AppPalette::Shadow, 0x1A0F172A },
    { AppPalette::PressOverlay, 0x1A0F172A },
    { AppPalette::HoverOverlay, 0x0D0F172A },
    { AppPalette::PressFlash, 0xFFFFFFFF },
    { AppPalette::Scrim, 0xFF000000 },
    { AppPalette::Tonal, 0xFFEFF5FF },
    { AppPalette::TonalPressed, 0xFFDCE8FB },
    { AppPalette::TonalBorder, 0xFFC7D7F5 },
    { AppPalette::TintedCard, 0xFFF0F6FF },
    { AppPalette::TintedCardBorder, 0xFFDCE8FB },
    { AppPalette::TabInactive, 0xFFE8EEF6 },
    { AppPalette::ChoiceHighlight, 0xFFE0EAFF },
    { AppPalette::Placeholder, 0xFFF1F5F9 },
    { AppPalette::ImagePlaceholder, 0xFFEEF2F6 },
    { AppPalette::SecondaryButton, 0xFFF1F5F9 },
    { AppPalette::MutedButton, 0xFF64748B },
    { AppPalette::NeutralButton, 0xFFE5E7EB },
    { AppPalette::LinkAccent, 0xFF06B6D4 },
    { AppPalette::LinkChip, 0xFFE8F1FF },
    { AppPalette::LinkChipPressed, 0xFFD8E9FF },
    { AppPalette::GlassCard, 0xB3FFFFFF },
    { AppPalette::StepBadge, 0xFFDBEAFE },
    { AppPalette::QrCard, 0xFFFFFFFF },
    { AppPalette::QrCardGlow, 0xFF0F172A },
    { AppPalette::CodeBox, 0xFFEFF6FF },
    { AppPalette::CodeBoxBorder, 0xFFBFDBFE },
    { AppPalette::PhoneBox, 0xFFEEF3FF },
    { AppPalette::OtpBoxFilled, 0x992563EB },
    { AppPalette::AdviceTitle, 0xFFEAB308 },
    { AppPalette::DrawerHeaderStart, 0xFFEAF6FF },
    { AppPalette::DrawerHeaderEnd, 0xFFF5FAFF },
    { AppPalette::DrawerHeaderBorder, 0xFFD6EAFB },
    { AppPalette::SwitchThumb, 0xFFFFFFFF },
    { AppPalette::SwitchThumbBorder, 0xFFD5DEEA },
    { AppPalette::EmployeeSwitchOff, 0xFFE6EEF8 },
    { AppPalette::EmployeeSwitchOffBorder, 0xFFC9D6E8 },
    { AppPalette::ContactSwitchOff, 0xFFB8C2CC },
    { AppPalette::CardShadow, 0xFF000000 },
    { AppPalette::ViewerBackdrop, 0xEB000000 },
    { AppPalette::BubblePicturePlaceholder, 0x59FFFFFF },
    { AppPalette::TutorialAccent, 0xFF0EA5E9 },
    { AppPalette::TutorialLastAccent, 0xFF10B981 },
    { AppPalette::Whatsapp, 0xFF25D366 },
    { AppPalette::Facebook, 0xFF1877F2 },
    { AppPalette::Instagram, 0xFFE1306C },
    { AppPalette::Tiktok, 0xFF000000 },
    { AppPalette::AssistantBackground, 0xFFF3F4F6 },
    { AppPalette::AssistantText, 0xFF111827 },
    { AppPalette::AssistantControl, 0xFFF1F5F9 },
    { AppPalette::AssistantControlText, 0xFF334155 },
    { AppPalette::AssistantBorder, 0xFFE5E7EB },
    { AppPalette::AssistantAccent, 0xFF1A73E8 },
    { AppPalette::AssistantAccentSoft, 0xFFEEF4FF },
    { AppPalette::AssistantAvatarEnd, 0xFF7C3AED },
    { AppPalette::AssistantLauncherBorder, 0xFFDBEAFE },
    { AppPalette::AssistantBadge, 0xFFFF3B30 },
    { AppPalette::AssistantTypingDot, 0xFF9CA3AF },
    { AppPalette::AssistantPicturePlaceholder, 0xFFE5E7EB },
    { AppPalette::AssistantVideoFrame, 0xFF111827 },
    { AppPalette::AssistantViewerButton, 0xFF334155 },
    { AppPalette::AssistantAboutBackdrop, 0xD9000000 },
    { AppPalette::AssistantViewerBackdrop, 0xF2000000 },
    { AppPalette::AssistantBubbleUser, 0xFFE8F1FE },
    { AppPalette::AssistantBubbleUserBorder, 0xFFC7DCFB },
    { AppPalette::Toast, 0xF218181A },
    { AppPalette::TextOnBackdrop, 0xFFFFFFFF },
});

constexpr bool rowPerRoleInOrder()
{
    for (std::size_t i = 0; i < LIGHT.size(); ++i) {
        if (LIGHT.at(i).role != static_cast<AppPalette::Role>(i))
            return false;
    }
    return LIGHT.size() == AppPalette::RoleCount;
}
static_assert(rowPerRoleInOrder(), "the palette has one row per role, in the roles' order");

} // namespace

QColor AppPalette::color(Role role) { return QColor::fromRgba(LIGHT.at(role).argb); }

QString AppPalette::hex(Role role) { return color(role).name(QColor::HexRgb).toUpper(); }

QList<QColor> AppPalette::colors() const
{
    QList<QColor> table;
    table.reserve(LIGHT.size());
    std::ranges::transform(LIGHT, std::back_inserter(table), [](const Entry &entry) {
        return QColor::fromRgba(entry.argb);
    });
    return table;
}

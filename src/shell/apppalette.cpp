/*
 * Keeps the app's colours in two constant tables, light and dark, and answers colour requests from
 * the one the current scheme selects. The build checks that both tables have one row per role in
 * role order, so lookups can use a role's number as the row index. The scheme is a single variable
 * shared by the whole process; setScheme changes it and then signals colorsChanged on the one
 * palette object, which QML receives too. A separate list names the role pairs that must stay
 * readable together, and minimumContrast gives the limit for each kind of reading.
 */
#include "apppalette.h"

#include <QJSEngine>
#include <algorithm>
#include <array>

namespace {

// One row of a palette table. Lookups go by position and read just the colour; the role is stored
// so that the build can prove each row stands in its right place.
struct Entry {
    AppPalette::Role role;
    // The top byte is the alpha, and it must be written out even for a solid colour: 0xFF2563EB is
    // opaque blue, while 0x2563EB would have alpha 0 and draw nothing. GlassCard's 0xB3 is 179 of
    // 255, about 70 percent opaque.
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
    { AppPalette::Success, 0xFF15803D },
    { AppPalette::Warning, 0xFFB45309 },
    { AppPalette::Error, 0xFFC62828 },
    { AppPalette::Text, 0xFF0F172A },
    { AppPalette::MutedText, 0xFF586579 },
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
    { AppPalette::LinkAccent, 0xFF0E7490 },
    { AppPalette::LinkChip, 0xFFE8F1FF },
    { AppPalette::LinkChipPressed, 0xFFD8E9FF },
    { AppPalette::GlassCard, 0xB3FFFFFF },
    { AppPalette::StepBadge, 0xFFEBF2FE },
    { AppPalette::QrCard, 0xFFFFFFFF },
    { AppPalette::QrCardGlow, 0xFF0F172A },
    { AppPalette::CodeBox, 0xFFEFF6FF },
    { AppPalette::CodeBoxBorder, 0xFFBFDBFE },
    { AppPalette::PhoneBox, 0xFFEEF3FF },
    { AppPalette::OtpBoxFilled, 0x992563EB },
    { AppPalette::AdviceTitle, 0xFFB7791F },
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
    { AppPalette::TutorialAccent, 0xFF0369A1 },
    { AppPalette::TutorialLastAccent, 0xFF047857 },
    { AppPalette::Whatsapp, 0xFF0F7B40 },
    { AppPalette::Facebook, 0xFF1565D8 },
    { AppPalette::Instagram, 0xFFC2185B },
    { AppPalette::Tiktok, 0xFF000000 },
    { AppPalette::AssistantBackground, 0xFFF3F4F6 },
    { AppPalette::AssistantText, 0xFF111827 },
    { AppPalette::AssistantControl, 0xFFF1F5F9 },
    { AppPalette::AssistantControlText, 0xFF334155 },
    { AppPalette::AssistantBorder, 0xFFE5E7EB },
    { AppPalette::AssistantAccent, 0xFF1967D2 },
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
    { AppPalette::TextOnBrand, 0xFFFFFFFF },
    { AppPalette::LimitsLockBanner, 0xFFFFC107 },
    { AppPalette::LimitsLockBannerText, 0xFF333333 },
    { AppPalette::LimitsWarningBanner, 0xFFE3F2FD },
    { AppPalette::LimitsWarningBannerText, 0xFF0D47A1 },
});

// The dark palette, in the same order. The brands' colours and the QR card keep their own.
constexpr auto DARK = std::to_array<Entry>({
    { AppPalette::Background, 0xFF0B1220 },
    { AppPalette::Surface, 0xFF172033 },
    { AppPalette::SurfaceMuted, 0xFF131C2E },
    { AppPalette::SurfacePressed, 0xFF223049 },
    { AppPalette::FieldReadOnly, 0xFF1F2A3F },
    { AppPalette::Primary, 0xFF60A5FA },
    { AppPalette::PrimaryDark, 0xFF93C5FD },
    { AppPalette::TextOnPrimary, 0xFF0B1220 },
    { AppPalette::Success, 0xFF4ADE80 },
    { AppPalette::Warning, 0xFFFBBF24 },
    { AppPalette::Error, 0xFFF87171 },
    { AppPalette::Text, 0xFFE5EAF2 },
    { AppPalette::MutedText, 0xFF9AA8BC },
    { AppPalette::Border, 0xFF2C3A52 },
    { AppPalette::Shadow, 0x40000000 },
    { AppPalette::PressOverlay, 0x1FFFFFFF },
    { AppPalette::HoverOverlay, 0x0FFFFFFF },
    { AppPalette::PressFlash, 0xFF334155 },
    { AppPalette::Scrim, 0xFF000000 },
    { AppPalette::Tonal, 0xFF1A2A47 },
    { AppPalette::TonalPressed, 0xFF223A60 },
    { AppPalette::TonalBorder, 0xFF2F4A75 },
    { AppPalette::TintedCard, 0xFF16243B },
    { AppPalette::TintedCardBorder, 0xFF24385A },
    { AppPalette::TabInactive, 0xFF1F2A3F },
    { AppPalette::ChoiceHighlight, 0xFF24385A },
    { AppPalette::Placeholder, 0xFF1F2A3F },
    { AppPalette::ImagePlaceholder, 0xFF1F2A3F },
    { AppPalette::SecondaryButton, 0xFF223049 },
    { AppPalette::MutedButton, 0xFF94A3B8 },
    { AppPalette::NeutralButton, 0xFF2C3A52 },
    { AppPalette::LinkAccent, 0xFF22D3EE },
    { AppPalette::LinkChip, 0xFF1A2A47 },
    { AppPalette::LinkChipPressed, 0xFF223A60 },
    { AppPalette::GlassCard, 0xB3172033 },
    { AppPalette::StepBadge, 0xFF1E3A5F },
    { AppPalette::QrCard, 0xFFFFFFFF },
    { AppPalette::QrCardGlow, 0xFF000000 },
    { AppPalette::CodeBox, 0xFF16243B },
    { AppPalette::CodeBoxBorder, 0xFF2F4A75 },
    { AppPalette::PhoneBox, 0xFF1A2A47 },
    { AppPalette::OtpBoxFilled, 0x9960A5FA },
    { AppPalette::AdviceTitle, 0xFFFACC15 },
    { AppPalette::DrawerHeaderStart, 0xFF16243B },
    { AppPalette::DrawerHeaderEnd, 0xFF131C2E },
    { AppPalette::DrawerHeaderBorder, 0xFF24385A },
    { AppPalette::SwitchThumb, 0xFFF1F5F9 },
    { AppPalette::SwitchThumbBorder, 0xFF475569 },
    { AppPalette::EmployeeSwitchOff, 0xFF2C3A52 },
    { AppPalette::EmployeeSwitchOffBorder, 0xFF3E4F6B },
    { AppPalette::ContactSwitchOff, 0xFF475569 },
    { AppPalette::CardShadow, 0xFF000000 },
    { AppPalette::ViewerBackdrop, 0xEB000000 },
    { AppPalette::BubblePicturePlaceholder, 0x59FFFFFF },
    { AppPalette::TutorialAccent, 0xFF38BDF8 },
    { AppPalette::TutorialLastAccent, 0xFF34D399 },
    { AppPalette::Whatsapp, 0xFF0F7B40 },
    { AppPalette::Facebook, 0xFF1565D8 },
    { AppPalette::Instagram, 0xFFC2185B },
    { AppPalette::Tiktok, 0xFF000000 },
    { AppPalette::AssistantBackground, 0xFF0F1626 },
    { AppPalette::AssistantText, 0xFFE5EAF2 },
    { AppPalette::AssistantControl, 0xFF1F2A3F },
    { AppPalette::AssistantControlText, 0xFFCBD5E1 },
    { AppPalette::AssistantBorder, 0xFF2C3A52 },
    { AppPalette::AssistantAccent, 0xFF60A5FA },
    { AppPalette::AssistantAccentSoft, 0xFF1A2A47 },
    { AppPalette::AssistantAvatarEnd, 0xFFA78BFA },
    { AppPalette::AssistantLauncherBorder, 0xFF1E3A5F },
    { AppPalette::AssistantBadge, 0xFFFF453A },
    { AppPalette::AssistantTypingDot, 0xFF64748B },
    { AppPalette::AssistantPicturePlaceholder, 0xFF1F2A3F },
    { AppPalette::AssistantVideoFrame, 0xFF000000 },
    { AppPalette::AssistantViewerButton, 0xFFCBD5E1 },
    { AppPalette::AssistantAboutBackdrop, 0xD9000000 },
    { AppPalette::AssistantViewerBackdrop, 0xF2000000 },
    { AppPalette::AssistantBubbleUser, 0xFF1A3357 },
    { AppPalette::AssistantBubbleUserBorder, 0xFF2F4A75 },
    { AppPalette::Toast, 0xF2334155 },
    { AppPalette::TextOnBackdrop, 0xFFFFFFFF },
    { AppPalette::TextOnBrand, 0xFFFFFFFF },
    { AppPalette::LimitsLockBanner, 0xFFFBBF24 },
    { AppPalette::LimitsLockBannerText, 0xFF1F1300 },
    { AppPalette::LimitsWarningBanner, 0xFF16243B },
    { AppPalette::LimitsWarningBannerText, 0xFF93C5FD },
});

// Compares each row's role with its index, then the row count with RoleCount. Were the Surface and
// SurfaceMuted rows swapped, index 1 would hold the role numbered 2 and the check would fail.
// Being constexpr, it runs in the static_asserts below and costs nothing when the app starts. A
// new role therefore needs a row at the same place in both tables before the code builds again.
constexpr bool rowPerRoleInOrder(std::span<const Entry> table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].role != static_cast<AppPalette::Role>(i))
            return false;
    }
    // Catches rows missing at the end, which the loop can't see: a table that stops early has
    // every remaining row in order and would pass on the loop alone.
    return table.size() == AppPalette::RoleCount;
}
// The lookups rely on this and don't check the role themselves. Without it, a misplaced row would
// shift colours to the wrong roles with no error at run time.
static_assert(rowPerRoleInOrder(LIGHT), "the light palette has one row per role, in the roles' order");
// Equal row counts also give both tables the same std::array type, which lets the lookups below
// pick one with a conditional expression and bind a reference to it without copying.
static_assert(rowPerRoleInOrder(DARK), "the dark palette has one row per role, in the roles' order");

using Pair = AppPalette::ReadablePair;
using Reading = AppPalette::Reading;

// clang-format off
constexpr auto READABLE_PAIRS = std::to_array<Pair>({
    { AppPalette::Text, AppPalette::Background, Reading::Body },
    { AppPalette::Text, AppPalette::Surface, Reading::Body },
    { AppPalette::Text, AppPalette::SurfaceMuted, Reading::Body },
    { AppPalette::Text, AppPalette::SurfacePressed, Reading::Body },
    { AppPalette::Text, AppPalette::FieldReadOnly, Reading::Body },
    { AppPalette::Text, AppPalette::Tonal, Reading::Body },
    { AppPalette::Text, AppPalette::TintedCard, Reading::Body },
    { AppPalette::Text, AppPalette::Placeholder, Reading::Body },
    { AppPalette::Text, AppPalette::CodeBox, Reading::Body },
    { AppPalette::Text, AppPalette::PhoneBox, Reading::Body },
    { AppPalette::Text, AppPalette::NeutralButton, Reading::Body },
    { AppPalette::Text, AppPalette::StepBadge, Reading::Body },
    { AppPalette::Text, AppPalette::ChoiceHighlight, Reading::Body },
    { AppPalette::Text, AppPalette::DrawerHeaderStart, Reading::Body },
    { AppPalette::Text, AppPalette::DrawerHeaderEnd, Reading::Body },
    { AppPalette::Text, AppPalette::LinkChip, Reading::Body },
    { AppPalette::Text, AppPalette::TabInactive, Reading::Body },
    { AppPalette::Text, AppPalette::GlassCard, Reading::Body },
    { AppPalette::MutedText, AppPalette::Background, Reading::Body },
    { AppPalette::MutedText, AppPalette::Surface, Reading::Body },
    { AppPalette::MutedText, AppPalette::SurfaceMuted, Reading::Body },
    { AppPalette::MutedText, AppPalette::FieldReadOnly, Reading::Body },
    { AppPalette::MutedText, AppPalette::SecondaryButton, Reading::Body },
    { AppPalette::MutedText, AppPalette::TintedCard, Reading::Body },
    { AppPalette::Primary, AppPalette::Background, Reading::Body },
    { AppPalette::Primary, AppPalette::Surface, Reading::Body },
    { AppPalette::Primary, AppPalette::Tonal, Reading::Body },
    { AppPalette::Primary, AppPalette::TintedCard, Reading::Body },
    { AppPalette::Primary, AppPalette::LinkChip, Reading::Body },
    { AppPalette::Primary, AppPalette::AssistantAccentSoft, Reading::Body },
    { AppPalette::Primary, AppPalette::CodeBox, Reading::Body },
    { AppPalette::Primary, AppPalette::StepBadge, Reading::Body },
    { AppPalette::Success, AppPalette::Background, Reading::Body },
    { AppPalette::Success, AppPalette::Surface, Reading::Body },
    { AppPalette::Warning, AppPalette::Background, Reading::Body },
    { AppPalette::Warning, AppPalette::Surface, Reading::Body },
    { AppPalette::Error, AppPalette::Background, Reading::Body },
    { AppPalette::Error, AppPalette::Surface, Reading::Body },
    { AppPalette::Error, AppPalette::SecondaryButton, Reading::Body },
    { AppPalette::TextOnPrimary, AppPalette::Primary, Reading::Body },
    { AppPalette::TextOnPrimary, AppPalette::PrimaryDark, Reading::Body },
    { AppPalette::TextOnPrimary, AppPalette::Success, Reading::Body },
    { AppPalette::TextOnPrimary, AppPalette::Error, Reading::Body },
    { AppPalette::TextOnPrimary, AppPalette::MutedButton, Reading::Body },
    { AppPalette::TextOnPrimary, AppPalette::LinkAccent, Reading::Body },
    { AppPalette::TextOnPrimary, AppPalette::TutorialAccent, Reading::Body },
    { AppPalette::TextOnPrimary, AppPalette::AssistantAccent, Reading::Body },
    { AppPalette::TextOnPrimary, AppPalette::AssistantViewerButton, Reading::Body },
    { AppPalette::TextOnBrand, AppPalette::Whatsapp, Reading::Body },
    { AppPalette::TextOnBrand, AppPalette::Facebook, Reading::Body },
    { AppPalette::TextOnBrand, AppPalette::Instagram, Reading::Body },
    { AppPalette::TextOnBrand, AppPalette::Tiktok, Reading::Body },
    { AppPalette::AssistantText, AppPalette::AssistantBackground, Reading::Body },
    { AppPalette::AssistantText, AppPalette::Surface, Reading::Body },
    { AppPalette::AssistantText, AppPalette::AssistantBubbleUser, Reading::Body },
    { AppPalette::AssistantControlText, AppPalette::AssistantControl, Reading::Body },
    { AppPalette::AssistantControlText, AppPalette::Surface, Reading::Body },
    { AppPalette::AssistantAccent, AppPalette::Surface, Reading::Body },
    { AppPalette::AssistantAccent, AppPalette::AssistantAccentSoft, Reading::Body },
    { AppPalette::AssistantAccent, AppPalette::AssistantBackground, Reading::Body },
    { AppPalette::TextOnBackdrop, AppPalette::ViewerBackdrop, Reading::Body },
    { AppPalette::TextOnBackdrop, AppPalette::AssistantViewerBackdrop, Reading::Body },
    { AppPalette::TextOnBackdrop, AppPalette::AssistantAboutBackdrop, Reading::Body },
    { AppPalette::TextOnBackdrop, AppPalette::Toast, Reading::Body },
    { AppPalette::TutorialAccent, AppPalette::Surface, Reading::Body },
    { AppPalette::TutorialLastAccent, AppPalette::Surface, Reading::Body },
    { AppPalette::LimitsLockBannerText, AppPalette::LimitsLockBanner, Reading::Body },
    { AppPalette::LimitsWarningBannerText, AppPalette::LimitsWarningBanner, Reading::Body },
    { AppPalette::AdviceTitle, AppPalette::Surface, Reading::Large },
    { AppPalette::Primary, AppPalette::Surface, Reading::Control },
    { AppPalette::Success, AppPalette::Surface, Reading::Control },
});
// clang-format on

AppPalette::Scheme g_scheme = AppPalette::Scheme::Light;

} // namespace

// Returns a view of the constant list, not a copy; the list lives as long as the program, so the
// view stays valid. The pairs hold roles rather than colours, so one list serves both schemes, and
// a changed colour has to hold up in each pair that names its role. Primary and Success on Surface
// are listed twice, as Body and as Control; a colour that reaches the Body limit reaches the
// Control limit too.
std::span<const AppPalette::ReadablePair> AppPalette::readablePairs() { return READABLE_PAIRS; }

// Contrast ratios to one. Body text needs 4.5, while Large and Control both take the lower 3.0. A
// value added to Reading would also get 3.0 unless it is given a case here, so a stricter kind of
// reading must be handled explicitly.
double AppPalette::minimumContrast(Reading reading) { return reading == Reading::Body ? 4.5 : 3.0; }

AppPalette *AppPalette::instance()
{
    // Built on the first call and kept until the program ends. C++ and QML must share this one
    // object, because setScheme emits its signal here and a listener on another instance would
    // hear nothing.
    static AppPalette palette;
    return &palette;
}

// The factory function the QML engine calls to obtain a singleton. Both engine arguments go
// unused, since the object belongs to the process and not to an engine; a second engine would
// receive the same palette.
AppPalette *AppPalette::create(QQmlEngine *, QJSEngine *)
{
    // A QML engine otherwise takes ownership of the singleton it is given and deletes it on
    // shutdown. This object is a function's static variable, not a heap allocation, so such a
    // delete would be invalid.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

// Light until the first call of setScheme that asks for Dark, because that is the value the
// variable starts with.
AppPalette::Scheme AppPalette::scheme() { return g_scheme; }

// Switches the whole app between the two tables. AppearanceSetting calls it at start, after a new
// choice and when the phone's night mode changes, so it is often asked for the scheme already in
// use.
void AppPalette::setScheme(Scheme scheme)
{
    // An unchanged scheme sends no signal, which spares the listeners a needless refresh. At a
    // start that resolves to light, for example, the variable already holds Light and nothing is
    // emitted.
    if (scheme == g_scheme)
        return;
    // Stored before the signal goes out: directly connected listeners run inside the emit and read
    // the colours back, and in the other order they would fetch the old scheme's colours and keep
    // them.
    g_scheme = scheme;
    emit instance()->colorsChanged();
}

// Gives the colour at this moment. A caller that stores the result has to ask again after
// colorsChanged, because a QColor doesn't follow the scheme.
QColor AppPalette::color(Role role) { return color(role, g_scheme); }

// Reads a role's colour from a named scheme without touching the current one, so both palettes can
// be examined without switching the app. For Primary it gives 0xFF2563EB in Light and 0xFF60A5FA
// in Dark.
QColor AppPalette::color(Role role, Scheme scheme)
{
    const auto &table = scheme == Scheme::Dark ? DARK : LIGHT;
    // The role converts to its number and serves as the index. at() checks the range, so RoleCount
    // itself, one past the last row, throws instead of reading beyond the table. fromRgba keeps
    // the alpha byte, where building a QColor straight from the QRgb would make it opaque: light
    // Shadow, 0x1A0F172A, comes out with alpha 26, red 15, green 23 and blue 42.
    return QColor::fromRgba(table.at(role).argb);
}

// Written as #RRGGBB in capitals for the current scheme. The alpha is dropped, so a translucent
// role comes out as its solid colour: light OtpBoxFilled, 0x992563EB, becomes #2563EB, the same
// text as Primary. Use color() where the transparency matters.
QString AppPalette::hex(Role role) { return color(role).name(QColor::HexRgb).toUpper(); }

// All the colours of the current scheme in one list, where a role's number is its index. Primary
// is the sixth role, so its colour stands at index 5. The list is built anew on each call and is a
// snapshot, so it has to be fetched again after a scheme change.
QList<QColor> AppPalette::colors() const
{
    const auto &table = g_scheme == Scheme::Dark ? DARK : LIGHT;
    QList<QColor> colours;
    // The final length is known, so the list allocates once instead of growing while it is filled.
    colours.reserve(RoleCount);
    // Appends in table order, which the build has proved to be role order; sorting or filtering
    // here would break the match between index and role.
    std::ranges::transform(table, std::back_inserter(colours), [](const Entry &entry) {
        return QColor::fromRgba(entry.argb);
    });
    return colours;
}

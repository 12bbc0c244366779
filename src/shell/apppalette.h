#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The app's one palette: every colour a page or a controller shows is a role here, and the roles'
// colours come from one table. Controllers choose from it in C++, Theme gives each role a name in
// QML, so a second table (a dark one) changes every screen without touching a page.
class AppPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Indexed by Role. Theme binds to it, so a change of table reaches every binding.
    Q_PROPERTY(QList<QColor> colors READ colors CONSTANT)
public:
    // Theme names each role after its enumerator with the first letter in lower case.
    enum Role {
        Background,
        Surface,
        SurfaceMuted,
        SurfacePressed,
        FieldReadOnly,
        Primary,
        PrimaryDark,
        TextOnPrimary,
        Success,
        Warning,
        Error,
        Text,
        MutedText,
        Border,
        Shadow,
        PressOverlay,
        HoverOverlay,
        PressFlash,
        Scrim,
        Tonal,
        TonalPressed,
        TonalBorder,
        TintedCard,
        TintedCardBorder,
        TabInactive,
        ChoiceHighlight,
        Placeholder,
        ImagePlaceholder,
        SecondaryButton,
        MutedButton,
        NeutralButton,
        LinkAccent,
        LinkChip,
        LinkChipPressed,
        GlassCard,
        StepBadge,
        QrCard,
        QrCardGlow,
        CodeBox,
        CodeBoxBorder,
        PhoneBox,
        OtpBoxFilled,
        AdviceTitle,
        DrawerHeaderStart,
        DrawerHeaderEnd,
        DrawerHeaderBorder,
        SwitchThumb,
        SwitchThumbBorder,
        EmployeeSwitchOff,
        EmployeeSwitchOffBorder,
        ContactSwitchOff,
        CardShadow,
        ViewerBackdrop,
        BubblePicturePlaceholder,
        TutorialAccent,
        TutorialLastAccent,
        Whatsapp,
        Facebook,
        Instagram,
        Tiktok,
        AssistantBackground,
        AssistantText,
        AssistantControl,
        AssistantControlText,
        AssistantBorder,
        AssistantAccent,
        AssistantAccentSoft,
        AssistantAvatarEnd,
        AssistantLauncherBorder,
        AssistantBadge,
        AssistantTypingDot,
        AssistantPicturePlaceholder,
        AssistantVideoFrame,
        AssistantViewerButton,
        AssistantAboutBackdrop,
        AssistantViewerBackdrop,
        AssistantBubbleUser,
        AssistantBubbleUserBorder,
        Toast,
        TextOnBackdrop,
        RoleCount
    };
    Q_ENUM(Role)

    using QObject::QObject;

    static QColor color(Role role);
    // "#RRGGBB", for the rich texts and the string-typed styles that carry a colour.
    static QString hex(Role role);

    QList<QColor> colors() const;
};

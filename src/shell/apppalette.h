#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <span>

class QJSEngine;
class QQmlEngine;

// The app's one palette: every colour a page or a controller shows is a role here, and the roles'
// colours come from one table per scheme, light or dark. Controllers choose from it in C++, Theme
// gives each role a name in QML. There is one scheme for the whole run: a change reaches every
// binding to Theme at once, and what C++ handed out as a colour follows colorsChanged.
class AppPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Indexed by Role. Theme binds to it, so a change of table reaches every binding.
    Q_PROPERTY(QList<QColor> colors READ colors NOTIFY colorsChanged)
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
        TextOnBrand,
        LimitsLockBanner,
        LimitsLockBannerText,
        LimitsWarningBanner,
        LimitsWarningBannerText,
        RoleCount
    };
    Q_ENUM(Role)

    enum class Scheme { Light, Dark };
    Q_ENUM(Scheme)

    // What a pair of roles must be told apart as: text of body size (4.5 : 1), large text, or a
    // control against what surrounds it (3 : 1 each).
    enum class Reading { Body, Large, Control };
    struct ReadablePair {
        Role text;
        Role background;
        Reading reading;
    };
    // Every pair of a foreground role drawn on a background role that the app shows; both
    // schemes must read in each.
    static std::span<const ReadablePair> readablePairs();
    static double minimumContrast(Reading reading);

    // The run's one palette, which QML is handed as its singleton.
    static AppPalette *instance();
    static AppPalette *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    static Scheme scheme();
    static void setScheme(Scheme scheme);

    // In the run's scheme.
    static QColor color(Role role);
    static QColor color(Role role, Scheme scheme);
    // "#RRGGBB", for the rich texts and the string-typed styles that carry a colour.
    static QString hex(Role role);

    QList<QColor> colors() const;

signals:
    void colorsChanged();

private:
    // One palette for the run: QML's singleton is the same object (create), never one of its own.
    AppPalette() = default;
};

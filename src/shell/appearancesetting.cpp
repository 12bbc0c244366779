/*
 * Turns the stored choice and the phone's night mode into the palette's scheme, at construction,
 * on each new choice and on each night mode change.
 */
#include "appearancesetting.h"

#include "apppalette.h"
#include "platform.h"
#include "shelllogging.h"

AppearanceSetting::AppearanceSetting(DataFolder folder, Platform *platform, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_platform(platform)
    , m_choice(AppearanceFile::load(m_folder))
{
    connect(m_platform, &Platform::systemNightModeChanged, this, &AppearanceSetting::applyScheme);
    applyScheme();
}

void AppearanceSetting::choose(const QString &choice)
{
    const auto chosen = AppearanceFile::fromName(choice);
    if (!chosen || *chosen == m_choice)
        return;
    m_choice = *chosen;
    // A failed save is just logged: the choice still applies until the app closes, but the next
    // start loads what the file holds.
    if (!AppearanceFile::save(m_folder, m_choice))
        qCWarning(lcShell) << "could not keep the chosen appearance";
    applyScheme();
    emit choiceChanged();
}

void AppearanceSetting::applyScheme()
{
    const bool dark = AppearanceFile::isDark(m_choice, m_platform->systemNightMode());
    AppPalette::setScheme(dark ? AppPalette::Scheme::Dark : AppPalette::Scheme::Light);
}

/*
 * Shows the panel of one of four upper-case language names and hides the other three. An unknown
 * name changes nothing, and a known one needs all four panels set.
 */
#include "ui/languagepanels.h"

#include <QWidget>

#include <array>
#include <utility>

void showPanelOfLanguage(const LanguagePanels &panels, const QString &language)
{
    const std::array<std::pair<const char *, QWidget *>, 4> byName = {{
        {"FRANCAIS", panels.francais},
        {"ENGLISH", panels.english},
        {"NEDERLANDS", panels.nederlands},
        {"ITALIANO", panels.italiano},
    }};
    bool known = false;
    for (const auto &[name, panel] : byName)
        known = known || language == QLatin1String(name);
    if (!known)
        return;
    for (const auto &[name, panel] : byName)
        panel->setVisible(language == QLatin1String(name));
}

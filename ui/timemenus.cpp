/*
 * Builds the hour and minute menus once and shares one callback between them; each open replaces
 * that callback, so only the latest caller receives a choice.
 */
#include "ui/timemenus.h"

#include "schedule/scheduleresult.h"

#include <QMenu>

#include <utility>

namespace {

QMenu *buildMenu(QWidget *parent, const QString &name, int count, int step)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(name);
    // For the minute menu this gives 12 entries, from 0 * 5 = 0 to 11 * 5 = 55.
    for (int i = 0; i < count; ++i)
        menu->addAction(twoDigits(i * step));
    return menu;
}

} // namespace

TimeMenus::TimeMenus(QWidget *parent)
    : QObject(parent)
    , m_hours(buildMenu(parent, QStringLiteral("mnuHours"), 24, 1))
    , m_minutes(buildMenu(parent, QStringLiteral("mnuMinutes"), 12, 5))
{
    for (QMenu *menu : {m_hours, m_minutes}) {
        connect(menu, &QMenu::triggered, this, [this](QAction *action) {
            // Before the first open there is no callback and a choice goes nowhere.
            if (m_chosen)
                m_chosen(action->text());
        });
    }
}

void TimeMenus::open(Kind kind, const QPoint &globalPosition, Chosen chosen)
{
    m_chosen = std::move(chosen);
    menu(kind)->popup(globalPosition);
}

QMenu *TimeMenus::menu(Kind kind) const
{
    switch (kind) {
    case Kind::Hour:
        return m_hours;
    case Kind::Minute:
        return m_minutes;
    }
    // This is reached only for a value outside the enum.
    return nullptr;
}

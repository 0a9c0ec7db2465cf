/*
 * Builds registered windows by name: AtStart ones in buildStartWindows, the rest on the first
 * window() or buildAll. Each is held in a QPointer, so a destroyed window is built again when next
 * asked for.
 */
#include "app/windowregistry.h"

void WindowRegistry::add(const QString &name, When when, Build build)
{
    // Names must be unique, since find and window both take the first match.
    Q_ASSERT(!find(name));
    m_entries.push_back(Entry{name, when, std::move(build), nullptr});
}

const WindowRegistry::Entry *WindowRegistry::find(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

QWidget *WindowRegistry::build(Entry &entry)
{
    entry.window = entry.build();
    Q_ASSERT(entry.window && entry.window->objectName() == entry.name);
    // m_startBuilt is still false inside buildStartWindows, so the start windows never reach the
    // handler.
    if (m_startBuilt && m_built)
        m_built(*entry.window);
    return entry.window;
}

void WindowRegistry::buildStartWindows()
{
    for (Entry &entry : m_entries) {
        if (entry.when == When::AtStart && !entry.window)
            build(entry);
    }
    m_startBuilt = true;
}

QWidget *WindowRegistry::window(const QString &name)
{
    for (Entry &entry : m_entries) {
        if (entry.name == name)
            return entry.window ? entry.window.data() : build(entry);
    }
    // An unknown name asserts; without asserts the caller gets null.
    Q_ASSERT_X(false, "WindowRegistry::window", qPrintable(name));
    return nullptr;
}

void WindowRegistry::buildAll()
{
    for (Entry &entry : m_entries) {
        if (!entry.window)
            build(entry);
    }
}

#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// The editor's windows other than the main window, by form name (the object
// name their translations use), each with the function that builds it. A
// window the start or a send needs is built with the main window; a window
// only a menu opens is built the first time it is asked for, so that a start
// pays for none of them. Listing the windows' texts builds them all.
//
// Building a window starts nothing and opens nothing: what a window does, it
// does when it is shown.
class WindowRegistry
{
public:
    enum class When {
        AtStart,    // built by buildStartWindows()
        WhenOpened, // built by the first window() asking for it
    };
    using Build = std::function<QWidget *()>;
    // Told of every window built after the start windows (with the windows it
    // owns), so that the language in use reaches it.
    using Built = std::function<void(QWidget &window)>;

    void add(const QString &name, When when, Build build);
    void setBuiltHandler(Built built) { m_built = std::move(built); }

    void buildStartWindows();
    // The window of that name, built now if it is not yet.
    QWidget *window(const QString &name);
    template <typename Window> Window *get(const QString &name)
    {
        return qobject_cast<Window *>(window(name));
    }
    // The window of that name when it has been built, else null.
    template <typename Window> Window *built(const QString &name) const
    {
        const Entry *entry = find(name);
        return entry ? qobject_cast<Window *>(entry->window.data()) : nullptr;
    }
    // Builds every window that is not built yet.
    void buildAll();

private:
    struct Entry {
        QString name;
        When when;
        Build build;
        QPointer<QWidget> window;
    };

    const Entry *find(const QString &name) const;
    QWidget *build(Entry &entry);

    std::vector<Entry> m_entries;
    Built m_built;
    bool m_startBuilt = false;
};
